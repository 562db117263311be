#pragma once

#include <string>

#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Text.h"

namespace NUX::TARVIO::ui {

// The one look of every dialog of the game: the view dimmed behind it (the
// dimming swallows the pointer, so the screen below takes no clicks), a framed
// navy picture with a gold title strip, and a close button on its top right
// corner. The controller that owns the dialog shows and hides `root` and gives
// the close button its action; the builder wires no behaviour.

enum class DialogSize { Small, Medium, Large };

struct Dialog {
    engine::GameObject* root = nullptr;   // active while open; built hidden
    engine::GameObject* frame = nullptr;  // the framed picture: content goes under it
    engine::Text* title = nullptr;        // on the gold strip
    engine::Button* close = nullptr;      // named `<name>Close`
};

// Frame size in world units.
engine::Vec2 DialogExtent(DialogSize size);

// A hidden dialog named `name` under `parent`.
Dialog BuildDialog(engine::App& app, engine::GameObject* parent, const std::string& name,
                   std::string title, DialogSize size);

}  // namespace NUX::TARVIO::ui
