#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Component.h"

namespace enginetest {

// Writes "<tag>.<Hook>" into a shared log for every lifecycle hook.
class Recorder : public engine::Component {
  public:
    Recorder(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

  protected:
    void Awake() override { log_.push_back(tag_ + ".Awake"); }
    void OnEnable() override { log_.push_back(tag_ + ".OnEnable"); }
    void Start() override { log_.push_back(tag_ + ".Start"); }
    void Update() override { log_.push_back(tag_ + ".Update"); }
    void OnDisable() override { log_.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { log_.push_back(tag_ + ".OnDestroy"); }

  private:
    std::vector<std::string>& log_;
    std::string tag_;
};

// Entries of the log that end with a suffix, in order.
inline std::vector<std::string> Only(const std::vector<std::string>& log,
                                     const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e : log)
        if (e.size() >= suffix.size() &&
            e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e);
    return out;
}

}  // namespace enginetest
