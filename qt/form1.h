// The main window: the board, the menu, the clock and the status line. It owns
// the game, carries out its element operations on real controls and delivers
// the controls' events to it.
#pragma once

#include "elements.h"
#include "form2.h"
#include "frm_about.h"
#include "game.h"
#include "random_source.h"

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>
#include <string_view>

class QFrame;
class QLabel;
class QPushButton;
class Shape;

class Form1 final : public QWidget, private Elements {
    Q_OBJECT

public:
    // The game draws its chance from the given source, which must outlive the window.
    explicit Form1(RandomSource& random);
    ~Form1() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls the game works with, found by the names the design gives them.
    template <class Control>
    Control* built(std::string_view name, std::optional<int> index = {}) const;
    void findControls();
    void setFocusOrder();
    void centreOnScreen();

    void showTilePicture(int i, int k) override;
    void clearTile(int i) override;
    void showBar(Mode kind, int line) override;
    void hideBar(Mode kind, int line) override;
    void setBarStyle(Mode kind, int line) override;
    void setStatusText(const std::string& text) override;
    void setTimeText(const std::string& text) override;
    void startTick() override;
    void stopTick() override;
    void openWinWindow() override;
    void openAboutWindow() override;
    void endProgram() override;

    Shape* bar(Mode kind, int line) const;
    void confineToMargins(Shape* bar) const;
    int tileIndex(const QObject* object) const;

    // Arrays of controls are indexed from 1, as the game counts them; place 0 is unused.
    std::array<QLabel*, Board::places + 1> box{};
    std::array<QLabel*, Board::pictures + 1> gambar{};
    std::array<Shape*, Board::lines + 1> blokh{};
    std::array<Shape*, Board::lines + 1> blokv{};
    QFrame* Picture1 = nullptr;
    QLabel* statuslbl = nullptr;
    QLabel* timelbl = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QTimer Timer1{this};
    QPixmap background;

    QPointer<Form2> winWindow;
    QPointer<frmAbout> aboutWindow;

    Game game;
};
