// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ui {
namespace {

constexpr int kGap = 8;  // between a window and the one it opens beside

// The program's other windows showing on the same screen, by their frames.
std::vector<QRect> OtherWindows(const QWidget& window) {
  std::vector<QRect> others;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != &window && other->isVisible() && other->windowType() == Qt::Window &&
        other->screen() == window.screen()) {
      others.push_back(other->frameGeometry());
    }
  }
  return others;
}

// Qt moves a window by its frame once it knows the frame, and by its client
// area before: then the frame taken is allowed for.
void MoveFrameTo(QWidget& window, QPoint topLeft, QMargins frame) {
  const bool known = window.frameGeometry() != window.geometry();
  window.move(known ? topLeft : topLeft + QPoint(frame.left(), frame.top()));
}

enum class Side { Right, Left };

// Room for a window beside another: where its outer left edge would go and
// how wide it may be.
struct Room {
  int left;
  int width;
};

// The room beside `beside` on `side`, between it and the edge of `area` or
// the nearest of `obstacles` across the rows from `top` down `height`.
Room RoomBeside(const QRect& beside, Side side, const QRect& area,
                const std::vector<QRect>& obstacles, int top, int height) {
  const QRect rows(area.left(), top, area.width(), height);
  if (side == Side::Right) {
    const int from = beside.right() + 1 + kGap;
    int to = area.right() + 1;
    for (const QRect& obstacle : obstacles) {
      if (!obstacle.intersects(rows) || obstacle.right() < from) continue;
      to = std::min(to, obstacle.left() <= from ? from : obstacle.left() - kGap);
    }
    return {from, std::max(0, to - from)};
  }
  const int to = beside.left() - kGap;
  int from = area.left();
  for (const QRect& obstacle : obstacles) {
    if (!obstacle.intersects(rows) || obstacle.left() >= to) continue;
    from = std::max(from, obstacle.right() >= to ? to : obstacle.right() + 1 + kGap);
  }
  return {from, std::max(0, to - from)};
}

}  // namespace

QMargins FrameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  if (!known.isNull() || window.windowFlags().testFlag(Qt::FramelessWindowHint)) return known;
  const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return {border, border + title, border, border};
}

void CenterOnDesktop(QWidget& window, QMargins frame) {
  const QRect desktop = window.screen()->geometry();
  const QSize outer = window.size().grownBy(frame);
  MoveFrameTo(window,
              {desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
               desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2)},
              frame);
}

void PlaceBeside(QWidget& window, const QWidget& anchor, QMargins frame) {
  const QRect area = AvailableArea(window);
  const QRect beside = anchor.frameGeometry();
  const QSize outer = window.size().grownBy(frame);
  const int sides = frame.left() + frame.right();
  const int narrowest = std::max(window.minimumWidth(), window.minimumSizeHint().width()) + sides;
  const std::vector<QRect> others = OtherWindows(window);
  std::vector<QRect> butTheAnchor = others;
  std::erase(butTheAnchor, beside);
  std::vector<QRect> besides{beside};
  besides.insert(besides.end(), others.begin(), others.end());
  // Over none of the others, else over none but the anchor it follows:
  // where it fits whole, else made narrower where the room is widest; only
  // then beside the anchor over whatever is there.
  struct Passes {
    const std::vector<QRect>* obstacles;
    std::size_t candidates;
  };
  const std::vector<QRect> none;
  std::optional<std::pair<Room, int>> widest;  // the room and the top there
  for (const Passes pass :
       {Passes{&others, besides.size()}, Passes{&butTheAnchor, besides.size()}, Passes{&none, 1}}) {
    if (pass.obstacles == &none && widest) break;  // narrower, but over none of the others
    for (std::size_t index = 0; index < pass.candidates; ++index) {
      const QRect& candidate = besides[index];
      const int lowest = std::max(area.top(), area.bottom() + 1 - outer.height());
      const int top = std::clamp(candidate.top(), area.top(), lowest);
      for (const Side side : {Side::Right, Side::Left}) {
        const Room room = RoomBeside(candidate, side, area, *pass.obstacles, top, outer.height());
        if (room.width >= outer.width()) {
          MoveFrameTo(
              window,
              {side == Side::Right ? room.left : room.left + room.width - outer.width(), top},
              frame);
          return;
        }
        if (room.width >= narrowest && (!widest || room.width > widest->first.width)) {
          widest = {room, top};
        }
      }
    }
  }
  if (widest) {
    window.resize(widest->first.width - sides, window.height());
    MoveFrameTo(window, {widest->first.left, widest->second}, frame);
    return;
  }
  const int lowest = std::max(area.top(), area.bottom() + 1 - outer.height());
  MoveFrameTo(window,
              {area.left() + std::max(0, (area.width() - outer.width()) / 2),
               std::clamp(beside.top(), area.top(), lowest)},
              frame);
}

QRect AvailableArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  const QRect area = screen->availableGeometry();
  const qreal scale = screen->devicePixelRatio();
  // Qt rounds a frame's margins too: at a fractional scale a pixel is kept spare.
  const int spare = scale == std::floor(scale) ? 0 : 1;
  const auto whole = [scale, spare](int length) {
    return static_cast<int>(std::floor(std::floor(length * scale) / scale)) - spare;
  };
  return {area.topLeft(), QSize(whole(area.width()), whole(area.height()))};
}

QSize WithinAvailableArea(const QWidget& window, QSize wanted) {
  return wanted.boundedTo(AvailableArea(window).size());
}

}  // namespace ui
