// A lightweight shape drawn on its parent: a rectangle or a circle with a thin
// outline and an optional solid fill. Pointer events pass through it.
#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

class Shape final : public QWidget {
    Q_OBJECT

public:
    enum class Kind { rectangle, circle };

    Shape(Kind kind, const QRect& geometry, QWidget* parent);

    // No fill leaves the inside transparent.
    void setFill(std::optional<QColor> colour);
    std::optional<QColor> fill() const { return fillColour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind;
    std::optional<QColor> fillColour;
};
