#pragma once

#include <string>

#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Panel.h"
#include "engine/runtime/Text.h"

namespace NUX::TARVIO::ui {

// The one look of every dialog of the game: a modal panel (the view dimmed
// behind it, the screen below taking no clicks, drawn above the scene), a
// framed navy picture with a gold title strip, and a close button on its top
// right corner. The controller that owns the dialog shows and hides `root`
// and gives the close button its action; the back key does what the close
// button does while the dialog is the top panel.

enum class DialogSize { Small, Medium, Large };

struct Dialog {
    engine::GameObject* root = nullptr;   // active while open; built hidden
    engine::GameObject* frame = nullptr;  // the framed picture: content goes under it
    engine::Text* title = nullptr;        // on the gold strip
    engine::Button* close = nullptr;      // named `<name>Close`
    engine::Panel* panel = nullptr;       // on root
};

// Frame size in world units.
engine::Vec2 DialogExtent(DialogSize size);

// A hidden dialog named `name` under `parent`.
Dialog BuildDialog(engine::App& app, engine::GameObject* parent, const std::string& name,
                   std::string title, DialogSize size);

}  // namespace NUX::TARVIO::ui
