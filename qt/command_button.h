// A menu button of the main window.
#pragma once

#include <QPushButton>

// A push button that Enter presses too, as Space does, while it has the focus;
// it is never a default button, so Enter pressed elsewhere presses nothing.
class CommandButton final : public QPushButton {
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
