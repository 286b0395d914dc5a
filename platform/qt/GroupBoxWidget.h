#pragma once

#include <QGroupBox>

class ControlPeer;

// A group frame with a caption. It fills nothing: the picture under it shows its background and
// the graphic controls inside it, which screen readers find as its children by its peer.
class GroupBoxWidget : public QGroupBox {
    Q_OBJECT

public:
    explicit GroupBoxWidget(QWidget* parent);
    // The group's peer, or null while it is being made.
    const ControlPeer* Peer() const { return peer_; }
    void SetPeer(const ControlPeer& peer) { peer_ = &peer; }

private:
    const ControlPeer* peer_ = nullptr;
};
