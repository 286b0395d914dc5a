#pragma once

// Something on a form that waits for the form's next display frame, so that what changes many
// times within a frame (a run writes its edit boxes every iteration) reaches its peer once.
class FrameUpdate {
public:
    virtual ~FrameUpdate() = default;
    // The frame is due: bring the peer up to date.
    virtual void ShowInFrame() = 0;
};
