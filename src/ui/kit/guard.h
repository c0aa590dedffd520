// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where an error escaping a handler is caught: every handler of
// every window runs through Guard, which shows the general error box and lets
// the program carry on.
#include <QString>
#include <functional>
#include <utility>

namespace ui {

// The general error box's caption, the application's title, for every
// window, the comparison module's included: it is kept on the application
// object, which the program and the module share.
void SetErrorBoxCaption(const QString& caption);

// Runs `handler`; a std::exception escaping it shows the general error box.
void Guard(const std::function<void()>& handler);

// A slot that runs `handler` through Guard with the signal's arguments.
// It takes as many of them as `handler` does, so that connect can tell.
template <typename Handler>
auto Guarded(Handler handler) {
  return [handler](auto&&... arguments) -> decltype(std::declval<const Handler&>()(
                                                        std::forward<decltype(arguments)>(
                                                            arguments)...),
                                                    void()) {
    Guard([&] { handler(std::forward<decltype(arguments)>(arguments)...); });
  };
}

// The general error box's text: the message, with a full stop appended when
// its last character sorts after the full stop.
QString ErrorBoxText(const QString& message);

}  // namespace ui
