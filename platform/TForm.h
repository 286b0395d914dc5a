#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/FormCommand.h"
#include "platform/FormDesign.h"
#include "platform/FrameUpdate.h"
#include "platform/Picture.h"
#include "platform/TWinControl.h"

class TApplication;
class TPaintBox;

// A top-level window. Its client area is one picture: the window's colour, the graphic controls
// placed on it, and whatever paint boxes have drawn; the windowed controls lie above that picture.
// The form owns every component its design creates, and keeps the display frame: the picture's
// changes and the updates that wait for the frame reach the screen together, at most once every
// FrameMs. The application among the form's owners gives it the backend and runs its handlers.
class TForm : public TWinControl, public FormEvents {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    // The window's native peer.
    FormPeer* Peer() const { return static_cast<FormPeer*>(TWinControl::Peer()); }
    // The backend that made the window; the controls on the form make their peers with it.
    Backend& PlatformBackend() const { return backend_; }
    // Runs an event handler of the program through the application, which handles an exception
    // it throws; the program goes on.
    void Dispatch(const std::function<void()>& handler) const;

    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientSize(int width, int height);
    void SetCaption(const std::string& caption) override;

    // Repaints the whole window at once: before this returns, the picture is the window's colour
    // with the graphic controls over it, and nothing that paint boxes drew is left.
    void Refresh();
    void Show();
    void Close();
    bool Showing() const;

    // Brings the screen up to date with what was drawn and written, once a display frame is due
    // (or at once, when now is set).
    void ShowPendingChanges(bool now);
    // The update waits for the next display frame, which shows the updates in the order they came
    // before the picture's changes; DropFrameUpdate takes one back.
    void QueueFrameUpdate(FrameUpdate& update);
    void DropFrameUpdate(FrameUpdate& update);

    TComponent* FindComponent(const std::string& name) const;
    Picture& ClientPicture() { return picture_; }
    const Picture& ClientPicture() const override { return picture_; }
    TColor Color() const override { return TWinControl::Color(); }
    TPoint ClientOrigin() const override { return {0, 0}; }
    void InvalidateRect(const TRect& rect) override;
    // Hands the graphic controls' descriptions to the peer again, once the window was first shown.
    void GraphicDescriptionChanged() override;

    // What the peer reports. The window is on the screen for the first time (or again).
    void Shown() override;
    // The user asks to close the window. Closing the main form ends the application once its
    // handlers have returned; the window itself stays until then. Returns whether to close now.
    bool CloseRequested() override;
    // The window system asked to repaint between display frames, and the peer holds that back
    // for the next ShowFrame.
    void RepaintHeldBack() override;
    // A mouse button went down at (x, y) of the client area. Positions may be fractional on
    // scaled screens: the pixel is the one the point lies in.
    void MouseDown(TMouseButton button, TShiftState shift, double x, double y) override;
    // The user gave a command with the platform's standard shortcut for it, which the focused
    // control did not keep for itself; a Paste carries the clipboard's text, or nothing when it
    // holds none. OnCommand runs at once.
    void CommandRaised(FormCommand command, std::optional<std::string> pasted = std::nullopt) override;
    // The peer could not carry out its part of a command (the clipboard kept open by another
    // program): the error box says why, as for a handler's error.
    void CommandFailed(const std::string& message) override;
    // Files were dropped on the window. OnDropFiles runs once the drop is over, from the message
    // loop, so that an error box it shows keeps no drag source waiting.
    void FilesDropped(const std::vector<std::string>& files) override;

    TCommandEvent OnCommand;
    TDropFilesEvent OnDropFiles;

    // The paint box takes the keyboard focus after the last control of the tab order, where the
    // form's peer can give it (a FocusStopPeer); it gets the keys FocusStopKeeps names as OnKeyDown.
    // Screen readers find it as the grid given.
    void SetFocusStop(TPaintBox& box, const FocusGrid& grid);
    bool FocusStopFocused() const { return stopFocused_; }
    // The focus stop's item that has the focus, its bounds in the box's coordinates.
    void SetFocusItem(const FocusItem& item);
    // A short message for screen readers, spoken without moving the focus.
    void Announce(const std::string& text);
    // What the peer reports of the focus stop.
    void FocusStopEntered() override;
    void FocusStopLeft() override;
    void FocusStopKeyDown(int key, TShiftState shift) override;

    // A display shows no more than one frame every FrameMs; updates in between only cost time.
    static constexpr std::chrono::milliseconds FrameMs{16};

protected:
    // Creates every control of the design in its order, gives each its properties, binds its events
    // to the published handlers of the same names and fills the published fields. Throws Exception
    // for a name that the form does not publish.
    void LoadDesign(const FormDesign& design, const PublishedNames& published);

private:
    // Rebuilds an area of the picture: the form's colour, the frames that show the picture
    // through, and the graphic controls of each.
    void Render(const TRect& area);
    void RenderControl(const TWinControl& control, const TRect& area);
    // Shows the pending changes once control is back in the message loop, unless that is asked already.
    void PostFrame();
    bool FrameDue() const;
    void ShowFrame();
    // Hands the peer the graphic controls' descriptions, unless it holds them as they are.
    void HandOverDescriptions();

    TApplication& application_;
    Backend& backend_;
    Picture picture_;
    std::vector<std::unique_ptr<TComponent>> components_;
    std::vector<FrameUpdate*> frameUpdates_;
    bool framePosted_ = false;
    bool repaintHeldBack_ = false;
    bool frameShown_ = false;
    TPaintBox* focusStop_ = nullptr;
    bool stopFocused_ = false;
    // What the peer was last told of the graphic controls; nothing before the window first shows.
    std::optional<std::vector<GraphicDescription>> described_;
    Backend::Clock::time_point lastFrame_;
    // Lets tasks posted for this form find out that it is gone.
    std::shared_ptr<TForm*> self_;
};
