#pragma once
// A window that builds its controls when it is first shown, or earlier by EnsureControls: the
// program starts without the work, and a user who never opens the window never pays for it. The
// controls are built once and kept; the window is only shown and hidden afterwards.
//
//   class TfSomething : public quorvane::ControlsOnFirstUse<QDialog> {
//       Q_OBJECT
//     private:
//       void buildControls() override;  // createControls, the tab order, connectHandlers
//   };
//
// Until then the window has no child widget, so anything that reaches a control calls
// EnsureControls first.

namespace quorvane {

template <typename Window>
class ControlsOnFirstUse : public Window {
  public:
    using Window::Window;

    void EnsureControls() {
        if (controlsBuilt_) {
            return;
        }
        controlsBuilt_ = true;
        buildControls();
    }

    void setVisible(bool visible) override {
        if (visible) {
            EnsureControls();
        }
        Window::setVisible(visible);
    }

  protected:
    virtual void buildControls() = 0;

  private:
    bool controlsBuilt_ = false;
};

}  // namespace quorvane
