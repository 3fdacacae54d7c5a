#pragma once
// The half-life list: 31 nuclides with their half-lives. Selecting an entry reports its
// half-life in days; there is no cancel, the last selection stands when the list closes.
#include <QDialog>

class QListWidget;
class QPushButton;

class TForm3 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm3(QWidget* parent = nullptr);

    QListWidget* list() const { return ListBox1; }

    void ListBox1Click();

  signals:
    void halfLifeSelected(double days);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void layOutChildren();

    QListWidget* ListBox1 = nullptr;
    QPushButton* closeButton_ = nullptr;
};
