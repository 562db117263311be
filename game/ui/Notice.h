#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Text.h"
#include "game/ui/Dialog.h"

namespace NUX::TARVIO::ui {

// A short word from the game in the dialog look: one message and an OK
// button. The menu and the table say with it what could not be done.
// Closing it (OK, the close button or the back key) hides it, then runs what
// the last ShowNotice asked for.
struct Notice {
    Dialog dialog;
    engine::Text* message = nullptr;
    engine::Button* ok = nullptr;  // named `<name>Ok`
    std::function<void()> then;
};

// A hidden notice named `name` under `parent`; a Medium one holds a message
// of five or six lines.
Notice& BuildNotice(engine::App& app, engine::GameObject* parent, const std::string& name,
                    DialogSize size = DialogSize::Small);

// Shows `text`; `then` runs once the player has closed it.
void ShowNotice(Notice& notice, std::string text, std::function<void()> then = {});
// Hides it without running what it was to run.
void HideNotice(Notice& notice);
bool NoticeShown(const Notice& notice);

// Said when a link of the game has no address in this build.
inline constexpr const char* kNotAvailable = "Not available in this version";

// Hands a configured address (the store page, the social page) to the
// browser; a build that configured none says kNotAvailable on the notice
// instead of opening anything. True when the address went to the browser.
bool OpenConfiguredAddress(std::string_view address, Notice* notice);

}  // namespace NUX::TARVIO::ui
