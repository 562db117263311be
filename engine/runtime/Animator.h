#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ease.h"

namespace engine {

// An animation state driven by named boolean parameters. Each clip follows
// one parameter: while it is true the clip plays towards its "on" end, while
// false back towards its "off" end, over `duration` seconds of scaled time.
// A clip may also have a gate parameter that must be true for it to move at
// all (a side menu that only runs once "Run" is set, sliding by "Up").
//   Slide: moves the object's local position between two points.
//   Fade:  sets the object's alpha (GameObject::alpha), which multiplies the
//          alpha of every graphic on the object and below when drawn.
class Animator : public Component {
  public:
    // Sets a parameter (unknown names are created).
    void SetBool(const std::string& name, bool value);
    // Reads a parameter; false when it was never set.
    bool GetBool(const std::string& name) const;

    // Adds a slide clip; the object starts at its "off" end.
    void AddSlide(const std::string& parameter, Vec3 off, Vec3 on, float duration,
                  Ease ease = Ease::OutQuad, const std::string& gate = {});
    // Adds a fade clip; the object starts at its "off" alpha.
    void AddFade(const std::string& parameter, float offAlpha, float onAlpha, float duration,
                 Ease ease = Ease::Linear, const std::string& gate = {});
    // Puts every clip at the end its parameter points to at once.
    void Snap();
    // True while any clip is between its ends and allowed to move.
    bool IsPlaying() const;

  protected:
    void Update() override;

  private:
    struct Param {
        std::string name;
        bool value = false;
    };
    struct Clip {
        enum class Kind { Slide, Fade } kind;
        std::string parameter, gate;
        Vec3 off, on;
        float offAlpha = 0, onAlpha = 1;
        float duration;
        Ease ease;
        float progress = 0;  // 0 = off end, 1 = on end
    };
    void Pose(const Clip& c);
    bool CanMove(const Clip& c) const;

    std::vector<Param> params_;
    std::vector<Clip> clips_;
};

}  // namespace engine
