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

View SaveNoticeViews() {
    auto& notices = The<SaveNotices>();
    const auto notice = [&](std::string name, const char* title, const char* words, Field<Node>& field) {
        return Notice(
            std::move(name), Phrase(title), theme::coral, "core/warning", Phrase(words), [&] { notices.Close(*field); })
            .Hidden()
            .Into(field);
    };
    return notice("unreadable", "Save_UnreadableTitle", "Save_Unreadable", notices.unreadable)
        .With(notice("unsaved", "Save_FailedTitle", "Save_Failed", notices.unsaved));
}

}  // namespace wm
