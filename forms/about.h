// The About box: the program's name, version and credits, shown modally
// from the Help menu. Created hidden at start-up and kept until the program
// ends. Centred on the screen the first time it is shown; later showings
// keep the place it last had.
#ifndef TALLYVANE_FORMS_ABOUT_H_
#define TALLYVANE_FORMS_ABOUT_H_

#include <QDialog>
#include <memory>

namespace Ui {
class AboutBox;
}

namespace tallyvane {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // The modal results of ShowModal.
  static constexpr int kResultOk = 1;
  static constexpr int kResultCancel = 2;

  explicit TAboutBox(QWidget* parent = nullptr);
  ~TAboutBox() override;

  // Shows the box and returns when it closes: kResultOk from the OK button
  // or Enter, kResultCancel from the close box. Topmost windows of the
  // program yield while it is open.
  int ShowModal();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Draws Panel1's two bevels: a lowered outer and a raised inner one.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Ui::AboutBox> ui_;
  bool shown_before_ = false;
};

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_ABOUT_H_
