#include "gui/widgets/CurrentItemOnFocus.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTimer>

namespace {

class CurrentItemOnFocus : public QObject {
public:
    explicit CurrentItemOnFocus(QAbstractItemView* view) : QObject(view), view_(view) {
        later_.setSingleShot(true);
        later_.setInterval(0);
        connect(&later_, &QTimer::timeout, this, &CurrentItemOnFocus::TellCurrentItem);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == view_ && event->type() == QEvent::FocusIn) {
            // Later: the view tells of itself once its focus handling is
            // over, and the item must come after that.
            later_.start();
        }
        return false;
    }

private:
    void TellCurrentItem() {
        if (view_.isNull() || !view_->hasFocus() || view_->selectionModel() == nullptr) {
            return;
        }
        // Setting the current item anew is what makes the view tell of it,
        // through its own event for that item.
        QItemSelectionModel* selection = view_->selectionModel();
        const QModelIndex current = selection->currentIndex();
        if (!current.isValid()) {
            return;
        }
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }

    QPointer<QAbstractItemView> view_;
    QTimer later_;
};

} // namespace

void TellCurrentItemOnFocus(QAbstractItemView* view) {
    view->installEventFilter(new CurrentItemOnFocus(view));
}
