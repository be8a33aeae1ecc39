#pragma once
// A top-level window: caption, client size, colour, top alignment, key preview, menu.

#include <memory>
#include <vector>

#include "toolkit/control.h"

namespace tk {

class MainMenu;

class Form : public Control {
 public:
  Form();
  ~Form() override;

  QWidget* Container() const override;
  void SetCaption(const Text& caption);
  Text Caption() const;
  void SetClientSize(int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  // The window sits at the top of the desktop work area and spans its full width.
  void SetTopAligned(bool on);
  void SetFixedBorder();
  void SetMenu(MainMenu* menu);
  // Key preview: every typed character reaches OnKeyPress before the focused control;
  // it is not consumed.
  void SetKeyPreview(bool on);
  std::function<void(Object* Sender, char& key)> OnKeyPress;
  // A typed character for which this answers true is the players': it still reaches
  // OnKeyPress and a focused edit, but never presses a focused button of this window.
  std::function<bool(char key)> IsPlayerKey;
  // Shown in front of the desktop's other windows and given the keys.
  void BringToFront();
  // Closing by the frame; the program's own exit command calls Close().
  void Close();

  // A window of its own that belongs to `owner`: not modal, it stays with its owner, ends
  // with it, and closing it by its frame only hides it.
  void SetOwner(Form* owner);
  // A sizeable window whose outside (frame included) starts at width x height, or at as
  // much of it as the screen's work area holds.
  void SetOuterSize(int width, int height);
  // Each time the window is shown it is placed at the centre of the screen's work area,
  // wholly inside it.
  void SetScreenCentred(bool on);
  // The smallest client size the player may make a sizeable window.
  void SetMinimumClientSize(int width, int height);
  // The client area changed its size (the player resized the window, or it was first
  // fitted to the screen).
  Notify OnResize;

  // Creates a child object owned by this form for the whole run.
  template <class T, class... Args>
  T* Own(Args&&... args) {
    auto item = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = item.get();
    owned_.push_back(std::move(item));
    return raw;
  }

 protected:
  // Owned children die before the form's window, youngest first.
  void ReleaseOwned();

 private:
  void Placed();  // the window is being shown
  class KeyFilter;
  std::unique_ptr<KeyFilter> keyFilter_;
  class ShowFilter;
  std::unique_ptr<ShowFilter> showFilter_;
  class ResizeFilter;
  std::unique_ptr<ResizeFilter> resizeFilter_;
  int outerW_ = 0, outerH_ = 0;
  bool outerSizeApplied_ = false;
  bool centred_ = false;
  std::vector<std::unique_ptr<Object>> owned_;
  bool topAligned_ = false;
  MainMenu* menu_ = nullptr;
};

}  // namespace tk
