/*
 * Builds the one-button message window that other screens reuse, and mounts two such windows for
 * trouble with the save file. Both start hidden, and each is stored in a field of SaveNotices,
 * through which it can be reached later.
 */
#include "core/record/SaveNotices.h"
#include "core/screens/CoreViews.h"
#include "kit/Kit.h"

namespace wm {

View Notice(std::string name, const Phrase& title, const Ramp& ramp, std::string_view picture, const Phrase& words,
    Action onOk) {
    return kit::Modal(std::move(name), title, {.ramp = ramp, .size = {1060, Placement::automatic}},
        Column({.gap = theme::gap},
            Row({.gap = theme::largeGap}, Picture(picture).Size(190).Animated(kit::Pulse{}),
                Text(words, text::body.Sized(36).Left()).Grow()),
            kit::PrimaryButton("ok", Phrase("Common_Ok"), std::move(onOk))));
}

namespace {

View SaveNotice(std::string name, const char* title, const char* words, Field<Node>& field) {
    auto& notices = The<SaveNotices>();
    // The field is still empty when the action is made and is read only on the tap. It must
    // therefore be a lasting member, not a local.
    return Notice(
        std::move(name), Phrase(title), theme::coral, "core/warning", Phrase(words), [&] { notices.Close(*field); })
        .Hidden()
        .Into(field);
}

}  // namespace

void MountSaveNotices() {
    auto& notices = The<SaveNotices>();
    Mount(Layer::Toast, SaveNotice("unreadable", "Save_UnreadableTitle", "Save_Unreadable", notices.unreadable));
    Mount(Layer::Toast, SaveNotice("unsaved", "Save_FailedTitle", "Save_Failed", notices.unsaved));
}

}  // namespace wm
