/*
 * Connects a window's picture, its peer and the program's handlers. Drawing marks the picture
 * dirty, which posts one message; that message shows a frame if one is due, and otherwise the
 * changes wait for a later call of ShowPendingChanges. Repaints go through Render, which lays down
 * the background and then the controls from back to front. Events from the peer reach the
 * program's handlers through the application's Dispatch, which catches what they throw. Shown has
 * to come before InvalidateRect or description changes have any effect.
 */
#include "platform/TForm.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/DesignLoader.h"
#include "platform/Exception.h"
#include "platform/Keys.h"
#include "platform/TApplication.h"
#include "platform/TPaintBox.h"

namespace {

TApplication& ApplicationOf(TComponent* owner) {
    for (TComponent* component = owner; component != nullptr; component = component->Owner())
        if (auto* application = dynamic_cast<TApplication*>(component)) return *application;
    throw Exception("A form needs an application among its owners");
}

}  // namespace

TForm::TForm(TComponent* owner)
    : TWinControl(owner, nullptr),
      application_(ApplicationOf(owner)),
      backend_(application_.PlatformBackend()),
      self_(std::make_shared<TForm*>(this)) {
    SetPeer(backend_.CreateFormPeer(*this));
    // One screen update per batch of drawing: the window shows the changes once control returns
    // to the message loop, however many cells were drawn in between.
    picture_.SetOnDirty([this] { PostFrame(); });
}

TForm::~TForm() {
    // The descriptions name the controls' peers, which go now.
    if (described_) Peer()->DescribeGraphics({});
    // From here on GraphicDescriptionChanged does nothing, so controls being destroyed cannot send
    // the peer a new list.
    described_.reset();
    // The controls' peers are children of the window's peer, and of the groups before them, so
    // they go first, the last created first.
    while (!components_.empty()) components_.pop_back();
}

void TForm::SetClientSize(int width, int height) {
    bounds_ = {0, 0, width, height};
    Peer()->SetClientSize(width, height);
    // The picture uses the memory the peer offers for this size, so both must be given the same
    // width and height.
    picture_.Resize(width, height, Color(), Peer()->PictureMemory(width, height));
    if (picture_.Drawable()) Render(picture_.Rect());
}

void TForm::SetCaption(const std::string& caption) {
    TControl::SetCaption(caption);
    Peer()->SetCaption(caption);
}

void TForm::Refresh() { Render(picture_.Rect()); }

void TForm::Show() { Peer()->Show(); }

void TForm::Close() { Peer()->Close(); }

bool TForm::Showing() const { return Peer()->Showing(); }

void TForm::ShowPendingChanges(bool now) {
    if (!picture_.Dirty()) {
        // The next change reports itself again.
        picture_.TakeDirty();
        // A clean picture can still need a frame, for a queued update or a repaint that was held
        // back.
        if (frameUpdates_.empty() && !repaintHeldBack_) return;
    }
    // Within a frame of the last screen update the changes wait: the run loop's message
    // processing or the message loop going idle shows them.
    if (!now && !FrameDue()) return;
    ShowFrame();
}

// The first frame is due at once; after one shown at time 1000 the next is due from 1000 + FrameMs
// on, that moment included.
bool TForm::FrameDue() const { return !frameShown_ || backend_.Now() - lastFrame_ >= FrameMs; }

void TForm::ShowFrame() {
    frameShown_ = true;
    lastFrame_ = backend_.Now();
    // Cleared before the peer is called, so a repaint held back during this frame is remembered
    // for the next.
    repaintHeldBack_ = false;
    // An update may queue another while it shows; that one waits for the next frame.
    const std::vector<FrameUpdate*> updates = std::exchange(frameUpdates_, {});
    for (FrameUpdate* update : updates) update->ShowInFrame();
    // The dirty area is taken after the updates have run, so whatever they draw into the picture
    // goes out with this frame.
    Peer()->ShowFrame(picture_.TakeDirty());
}

void TForm::QueueFrameUpdate(FrameUpdate& update) {
    // Duplicates are not filtered: the caller queues once until ShowInFrame is called, as TEdit
    // does with pending_. The pointer is not owned, so an update destroyed while waiting must be
    // dropped first.
    frameUpdates_.push_back(&update);
    PostFrame();
}

void TForm::DropFrameUpdate(FrameUpdate& update) { std::erase(frameUpdates_, &update); }

void TForm::Dispatch(const std::function<void()>& handler) const { application_.Dispatch(handler); }

void TForm::RepaintHeldBack() {
    repaintHeldBack_ = true;
    PostFrame();
}

void TForm::PostFrame() {
    if (framePosted_) return;
    framePosted_ = true;
    // The message may run after the form is gone, so it holds a weak pointer and does nothing when
    // that has expired. The flag is cleared before the changes are shown, so that changes made
    // meanwhile can post the next message.
    backend_.Post([weak = std::weak_ptr<TForm*>(self_)] {
        const auto form = weak.lock();
        if (form == nullptr) return;
        (*form)->framePosted_ = false;
        (*form)->ShowPendingChanges(false);
    });
}

TComponent* TForm::FindComponent(const std::string& name) const {
    for (const auto& component : components_)
        if (component->Name() == name) return component.get();
    return nullptr;
}

void TForm::InvalidateRect(const TRect& rect) {
    // Before the window is first shown there is no picture to keep up: showing renders it whole.
    if (picture_.Drawable()) Render(rect);
}

void TForm::Render(const TRect& area) {
    const TRect clip = area.Intersect(picture_.Rect());
    if (clip.Empty()) return;
    picture_.Fill(clip.Left, clip.Top, clip.Right, clip.Bottom, Color());
    RenderControl(*this, clip);
}

void TForm::RenderControl(const TWinControl& control, const TRect& area) {
    // Painted in list order, so a later control covers an earlier one; MouseDown searches from the
    // other end to match.
    for (const TGraphicControl* graphic : control.Graphics())
        if (graphic->Visible()) graphic->Paint(picture_, area);
    for (const TWinControl* child : control.Children()) {
        if (!child->Visible() || !child->ShowsPicture()) continue;
        // Each level narrows the area: columns 0..49 to repaint and a child on 40..89 leave 40..49
        // for the child and all that lies in it.
        const TRect inside = child->ClientRectInForm().Intersect(area);
        if (inside.Empty()) continue;
        picture_.Fill(inside.Left, inside.Top, inside.Right, inside.Bottom, child->Color());
        RenderControl(*child, inside);
    }
}

void TForm::Shown() {
    if (picture_.Drawable()) return;
    // Comes before Render, since a TCanvas draws nothing while the picture is not drawable. It
    // also makes a second call return at the top.
    picture_.SetDrawable(true);
    Render(picture_.Rect());
    // An empty list stands for what the peer has been told so far; a form without graphic controls
    // therefore sends nothing.
    described_.emplace();
    HandOverDescriptions();
}

void TForm::GraphicDescriptionChanged() {
    if (described_) HandOverDescriptions();
}

void TForm::HandOverDescriptions() {
    std::vector<GraphicDescription> descriptions;
    DescribeGraphics(descriptions);
    // Moving or renaming one control gathers the whole list again, so the comparison saves the
    // peer a call when nothing differs.
    if (descriptions == *described_) return;
    *described_ = std::move(descriptions);
    Peer()->DescribeGraphics(*described_);
}

bool TForm::CloseRequested() {
    if (application_.MainForm() != this) return true;
    // Closing the main form ends the message loop instead; the form object stays until the
    // application lets go of it.
    application_.Terminate();
    return false;
}

void TForm::MouseDown(TMouseButton button, TShiftState shift, double x, double y) {
    // Rounds down rather than towards zero: -0.5 becomes -1, outside the window, where a plain
    // cast would give 0.
    const int px = static_cast<int>(std::floor(x));
    const int py = static_cast<int>(std::floor(y));
    const auto& graphics = Graphics();
    // The control painted last lies on top, so it takes the press.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        TGraphicControl* control = *it;
        const TRect bounds = control->BoundsRect();
        if (!control->Visible() || !bounds.Contains(px, py)) continue;
        if (control->OnMouseDown) {
            const int cx = px - bounds.Left;
            const int cy = py - bounds.Top;
            Dispatch([control, button, shift, cx, cy] { control->OnMouseDown(control, button, shift, cx, cy); });
        }
        // The topmost control takes the press even without a handler; it does not fall through to
        // one below.
        return;
    }
}

void TForm::CommandRaised(FormCommand command, std::optional<std::string> pasted) {
    // The pasted text can be captured by reference because Dispatch runs the handler before it
    // returns.
    if (OnCommand) Dispatch([this, command, &pasted] { OnCommand(this, command, pasted); });
}

void TForm::CommandFailed(const std::string& message) { application_.HandleException(Exception(message)); }

void TForm::SetFocusStop(TPaintBox& box, const FocusGrid& grid) {
    focusStop_ = &box;
    // Not every peer supports a focus stop; with one that doesn't, the box is still remembered for
    // the events below.
    if (auto* peer = dynamic_cast<FocusStopPeer*>(Peer()))
        peer->SetFocusStop(box.ClientRectInForm(), box.AccessibleName(), grid);
}

void TForm::SetFocusItem(const FocusItem& item) {
    if (focusStop_ == nullptr) return;
    const TRect box = focusStop_->ClientRectInForm();
    FocusItem inForm = item;
    // Items are given relative to the box: with the box at (100, 40), an item at (10, 5) goes to
    // the peer at (110, 45).
    inForm.Bounds = item.Bounds.Offset(box.Left, box.Top);
    if (auto* peer = dynamic_cast<FocusStopPeer*>(Peer())) peer->SetFocusItem(inForm);
}

void TForm::Announce(const std::string& text) {
    if (FormPeer* peer = Peer()) peer->Announce(text);
}

void TForm::FocusStopEntered() {
    if (focusStop_ == nullptr || stopFocused_) return;
    // Set before the handler runs; together with the check above it makes OnEnter and OnExit take
    // turns, even if the peer reports the same change twice.
    stopFocused_ = true;
    TPaintBox* box = focusStop_;
    if (box->OnEnter) Dispatch([box] { box->OnEnter(box); });
}

void TForm::FocusStopLeft() {
    if (focusStop_ == nullptr || !stopFocused_) return;
    stopFocused_ = false;
    TPaintBox* box = focusStop_;
    if (box->OnExit) Dispatch([box] { box->OnExit(box); });
}

void TForm::FocusStopKeyDown(int key, TShiftState shift) {
    if (focusStop_ == nullptr || !stopFocused_ || !FocusStopKeeps(key)) return;
    TPaintBox* box = focusStop_;
    if (box->OnKeyDown) Dispatch([box, key, shift] { box->OnKeyDown(box, key, shift); });
}

void TForm::FilesDropped(const std::vector<std::string>& files) {
    if (files.empty()) return;
    // The handler runs later from the message loop, so the message carries its own copy of the
    // list and looks up OnDropFiles only then.
    backend_.Post([weak = std::weak_ptr<TForm*>(self_), files] {
        const auto form = weak.lock();
        if (form == nullptr || !(*form)->OnDropFiles) return;
        TForm* self = *form;
        self->Dispatch([self, &files] { self->OnDropFiles(self, files); });
    });
}

void TForm::LoadDesign(const FormDesign& design, const PublishedNames& published) {
    SetCaption(design.Caption);
    // The colour goes before the size, because SetClientSize hands Color() to the picture.
    SetColor(design.Color);
    SetClientSize(design.ClientWidth, design.ClientHeight);
    SetFont(design.Font);
    DesignLoader(*this, components_, published).Load(design.Controls);
    // Comes last, as the chain is to cover the controls just loaded.
    Peer()->SetTabChain(TabChain());
}
