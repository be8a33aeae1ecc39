#pragma once
// One call creates a control owned by the main window and gives it its place, size, font,
// caption, colour and click handler, so a panel's creation reads as its layout table.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/choices.h"
#include "toolkit/controls.h"
#include "toolkit/font.h"
#include "toolkit/form.h"

// A control's caption (UTF-8): a literal, a text translated by Tr, or null to leave the
// control's own caption.
class Caption {
 public:
  Caption(const char* text) : given_(text != nullptr), text_(text != nullptr ? text : "") {}
  Caption(std::string text) : given_(true), text_(std::move(text)) {}
  bool Given() const { return given_; }
  const std::string& Utf8() const { return text_; }

 private:
  bool given_;
  std::string text_;
};

struct ControlDesign {
  ControlDesign(int left, int top, int width, int height, std::optional<tk::Font> f = {},
                Caption text = nullptr, std::optional<tk::Color> colour = {},
                tk::Notify click = {})
      : x(left), y(top), w(width), h(height), font(std::move(f)), caption(std::move(text)),
        color(colour), onClick(std::move(click)) {}
  int x, y, w, h;
  std::optional<tk::Font> font;
  Caption caption;
  std::optional<tk::Color> color;
  tk::Notify onClick;
};

// A handler of a panel or a window as a click event: On(screen, &ResultsScreen::BtnSaveClick).
template <class Window>
tk::Notify On(Window& w, void (Window::*handler)(tk::Object*)) {
  return [&w, handler](tk::Object* sender) { (w.*handler)(sender); };
}

template <class T, class... Extra>
T* Build(tk::Form& owner, tk::Control* parent, const ControlDesign& design, Extra&&... extra) {
  T* c = owner.Own<T>(parent, std::forward<Extra>(extra)...);
  c->SetBounds(design.x, design.y, design.w, design.h);
  if (design.font) c->SetFont(*design.font);
  if (design.color) c->SetColor(*design.color);
  if constexpr (requires { c->SetCaption(Text()); }) {
    if (design.caption.Given()) c->SetCaption(sj(design.caption.Utf8()));
  } else if constexpr (requires { c->SetText(Text()); }) {
    if (design.caption.Given()) c->SetText(sj(design.caption.Utf8()));
  } else if (design.caption.Given()) {
    throw std::logic_error("this kind of control has no caption");
  }
  if constexpr (requires { c->OnClick = design.onClick; }) {
    c->OnClick = design.onClick;
  } else if (design.onClick) {
    throw std::logic_error("this kind of control has no click event");
  }
  return c;
}

// A radio group with its items (UTF-8) and the one selected at creation. Any click handler
// is set afterwards, so that creating the group runs nothing.
inline tk::RadioGroup* BuildRadioGroup(tk::Form& owner, tk::Control* parent,
                                       const ControlDesign& design,
                                       const std::vector<std::string>& items, int selected) {
  auto* group = Build<tk::RadioGroup>(owner, parent, design);
  std::vector<Text> texts;
  for (const std::string& item : items) texts.push_back(sj(item));
  group->SetItems(texts);
  group->SetItemIndex(selected);
  return group;
}
