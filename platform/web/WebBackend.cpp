/*
 * Runs the program's message loop inside a browser page and makes the peers that stand for page
 * elements. DispatchWaiting drains both posted tasks and page events for Run, ProcessMessages and
 * ShowError alike, and finds an event's peer by its handle in targets_. Each wait or yield that
 * lets the browser run restarts lastTurn_, from which the next due turn is measured. Text from the
 * page comes back through HeldText, to be read before a later event or page call replaces it.
 */
#include "platform/web/WebBackend.h"

#include "platform/Picture.h"
#include "platform/web/WebButtonPeer.h"
#include "platform/web/WebEditPeer.h"
#include "platform/web/WebErrorBox.h"
#include "platform/web/WebEventTarget.h"
#include "platform/web/WebFormPeer.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebRadioGroupPeer.h"
#include "platform/web/WebTimerPeer.h"
#include "platform/web/WebTrackBarPeer.h"

std::unique_ptr<Backend> CreateBackend() { return std::make_unique<WebBackend>(); }

std::unique_ptr<FormPeer> WebBackend::CreateFormPeer(FormEvents& form) {
    return std::make_unique<WebFormPeer>(*this, form);
}

std::unique_ptr<CaptionedPeer> WebBackend::CreateButtonPeer(ButtonEvents& button, ControlPeer& parent) {
    return std::make_unique<WebButtonPeer>(*this, button, parent);
}

std::unique_ptr<EditPeer> WebBackend::CreateEditPeer(EditEvents& edit, ControlPeer& parent) {
    return std::make_unique<WebEditPeer>(*this, edit, parent);
}

std::unique_ptr<CaptionedPeer> WebBackend::CreateGroupBoxPeer(ControlPeer& parent) {
    return std::make_unique<WebCaptionedPeer<CaptionedPeer>>(*this, WebObjectKind::GroupBox, parent);
}

std::unique_ptr<RadioGroupPeer> WebBackend::CreateRadioGroupPeer(RadioGroupEvents& group, ControlPeer& parent) {
    return std::make_unique<WebRadioGroupPeer>(*this, group, parent);
}

std::unique_ptr<TrackBarPeer> WebBackend::CreateTrackBarPeer(TrackBarEvents& bar, ControlPeer& parent) {
    return std::make_unique<WebTrackBarPeer>(*this, bar, parent);
}

std::unique_ptr<TimerPeer> WebBackend::CreateTimerPeer(std::function<void()> fire) {
    return std::make_unique<WebTimerPeer>(*this, std::move(fire));
}

TSize WebBackend::TextExtent(const TFont& font, const std::string& text) {
    return {life_text_width(font.Name.c_str(), font.Height, text.c_str()),
            life_text_height(font.Name.c_str(), font.Height)};
}

void WebBackend::DrawText(Picture& picture, const TRect& clip, int x, int y, const TFont& font,
                          const std::string& text) {
    // The page is given the picture's memory from row 0, so the clip is first cut to the picture;
    // x and y stay as they are, and text may begin outside the clip.
    const TRect inside = clip.Intersect(picture.Rect());
    if (inside.Empty()) return;
    life_draw_text(picture.Row(0), static_cast<int>(picture.Stride()), inside.Left, inside.Top, inside.Right,
                   inside.Bottom, x, y, font.Name.c_str(), font.Height, Picture::ToPixel(font.Color), text.c_str());
    picture.MarkDirty(inside);
}

void WebBackend::Run() {
    // Cleared on entry, so a Quit made before Run does not end it.
    quit_ = false;
    while (!quit_) {
        GiveBrowserTurnIfDue();
        DispatchWaiting();
        // A handler may have quit or posted a task; sleeping then would delay the loop's end or
        // that task.
        if (!quit_ && !Waiting()) WaitForMessages();
    }
}

void WebBackend::ProcessMessages() {
    // The browser's turn comes first, so that a click it delivers is handled in this same call.
    GiveBrowserTurnIfDue();
    DispatchWaiting();
}

void WebBackend::Wait(unsigned milliseconds) {
    life_sleep(milliseconds);
    BrowserHadTurn();
}

void WebBackend::ShowError(const std::string& title, const std::string& message) {
    // The box is modal: the page under it takes no input, and the program handles its other
    // messages until the box is closed, as a modal box's own message loop does on the desktop.
    WebErrorBox box(*this, title, message);
    while (box.Open()) {
        DispatchWaiting();
        // Asked again because the dispatch may just have closed the box, and a wait would then
        // hold up the return.
        if (box.Open() && !Waiting()) WaitForMessages();
    }
}

void WebBackend::DispatchWaiting() {
    posted_.RunWaiting();
    WebEvent event;
    // The count is taken once, so with 3 events waiting, a fourth arriving during their handlers
    // is left for the next pass. A handler that runs a nested loop may empty the queue early,
    // which life_next_event ends the loop on.
    for (int waiting = life_events_waiting(); waiting > 0 && life_next_event(&event); --waiting) {
        // An earlier handler may have destroyed the peer and forgotten its handle; its remaining
        // events are dropped here.
        const auto target = targets_.find(event.Target);
        if (target != targets_.end()) target->second->HandleEvent(event);
    }
}

bool WebBackend::Waiting() const { return !posted_.Empty() || life_events_waiting() > 0; }

void WebBackend::WaitForMessages() {
    GoingIdle();
    // Checked again because a task posted during GoingIdle would otherwise sit until the next page
    // event.
    if (!Waiting()) life_wait_event();
    BrowserHadTurn();
}

void WebBackend::GiveBrowserTurnIfDue() {
    // With the interval of 4 ms, a call 3 ms after the last turn returns at once and one at 4 ms
    // yields.
    if (Clock::now() - lastTurn_ < TurnInterval) return;
    life_yield();
    BrowserHadTurn();
}

std::optional<std::string> WebBackend::OpenFileName() {
    if (!life_open_file()) return std::nullopt;
    BrowserHadTurn();
    return HeldText();
}

std::optional<std::string> WebBackend::SaveFileName(const std::string& suggestedName) {
    // No turn is noted here, unlike in OpenFileName, because the prompt stops the page.
    if (!life_save_name(suggestedName.c_str())) return std::nullopt;
    return HeldText();
}

std::optional<std::string> WebBackend::HeldText() {
    const int length = life_held_length();
    // A negative length means no text is held, while 0 is a held but empty text.
    if (length < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    life_held_copy(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::vector<std::string> WebBackend::LinkArguments() {
    if (!life_link_pattern()) return {};
    return {*HeldText()};
}
