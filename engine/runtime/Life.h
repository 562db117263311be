#pragma once

#include <memory>

namespace engine {

// A token that lives exactly as long as a scene object or component. Handles
// keep a weak reference to it, so they see the death without touching the
// freed object.
class Life {
  public:
    // The weak side given to handles.
    std::weak_ptr<const int> Token() const { return token_; }

  private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace engine
