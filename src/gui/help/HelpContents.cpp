#include "gui/help/HelpContents.h"

#include "gui/widgets/ObjectNames.h"

#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QIdentityProxyModel>
#include <QUrl>

namespace {

// The contents model as it is, but for the title of its one column.
class TitledContents : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override {
        if (orientation == Qt::Horizontal && section == 0 &&
            (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)) {
            return HelpContents::tr("Contents");
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

} // namespace

HelpContents::HelpContents(QHelpContentModel* contents, QWidget* parent) : QTreeView(parent) {
    setObjectName(QLatin1StringView(names::kHelpContents));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    auto* titled = new TitledContents(this);
    titled->setSourceModel(contents);
    setModel(titled);
    connect(this, &QAbstractItemView::activated, this,
            [this, contents, titled](const QModelIndex& index) {
                const QHelpContentItem* item = contents->contentItemAt(titled->mapToSource(index));
                if (item != nullptr) {
                    emit linkActivated(item->url());
                }
            });
}
