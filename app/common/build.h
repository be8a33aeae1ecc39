#pragma once
// One call creates a control owned by the main window and gives it its place, size, font,
// caption, colour and click handler, so a panel's creation reads as its layout table.

#include <optional>
#include <stdexcept>
#include <utility>

#include "toolkit/controls.h"
#include "toolkit/font.h"
#include "toolkit/form.h"

struct ControlSpec {
  ControlSpec(int left, int top, int width, int height, std::optional<tk::Font> f = {},
              const char* text = nullptr, std::optional<tk::Color> colour = {},
              tk::Notify click = {})
      : x(left), y(top), w(width), h(height), font(std::move(f)), caption(text),
        color(colour), onClick(std::move(click)) {}
  int x, y, w, h;
  std::optional<tk::Font> font;
  const char* caption;  // UTF-8; null leaves the control's own caption
  std::optional<tk::Color> color;
  tk::Notify onClick;
};

// A handler of the main window as a click event: On(z, &TZashiki::BtnStartClick).
template <class Window>
tk::Notify On(Window& w, void (Window::*handler)(tk::Object*)) {
  return [&w, handler](tk::Object* sender) { (w.*handler)(sender); };
}

template <class T, class... Extra>
T* Build(tk::Form& owner, tk::Control* parent, const ControlSpec& spec, Extra&&... extra) {
  T* c = owner.Own<T>(parent, std::forward<Extra>(extra)...);
  c->SetBounds(spec.x, spec.y, spec.w, spec.h);
  if (spec.font) c->SetFont(*spec.font);
  if (spec.color) c->SetColor(*spec.color);
  if constexpr (requires { c->SetCaption(Text()); }) {
    if (spec.caption != nullptr) c->SetCaption(sj(spec.caption));
  } else if constexpr (requires { c->SetText(Text()); }) {
    if (spec.caption != nullptr) c->SetText(sj(spec.caption));
  } else if (spec.caption != nullptr) {
    throw std::logic_error("this kind of control has no caption");
  }
  if constexpr (requires { c->OnClick = spec.onClick; }) {
    c->OnClick = spec.onClick;
  } else if (spec.onClick) {
    throw std::logic_error("this kind of control has no click event");
  }
  return c;
}
