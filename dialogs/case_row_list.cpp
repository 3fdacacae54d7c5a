#include "dialogs/case_row_list.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

constexpr QSize DialogSize{420, 400};
constexpr int RowNumberWidth = 80;

// The text as the filter compares it: full-width letters and digits as half-width ones, letter case
// folded, so that "ｙａｍａ１" finds "Yama1".
std::string filterKey(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded().toStdString();
}

bool numberHolds(std::int64_t number, std::string_view wanted) {
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    return std::string_view(digits, static_cast<std::size_t>(end - digits)).find(wanted) !=
           std::string_view::npos;
}

} // namespace

CaseRowModel::CaseRowModel(QObject* parent) : QAbstractTableModel(parent) {}

void CaseRowModel::setRows(std::span<const cases::CaseRow> rows) {
    beginResetModel();
    rows_ = rows;
    keys_.clear();
    keys_.reserve(rows.size());
    for (const cases::CaseRow& row : rows)
        keys_.push_back(filterKey(QString::fromStdString(row.id)));
    shown_.resize(rows.size());
    for (std::size_t i = 0; i < shown_.size(); ++i)
        shown_[i] = i;
    endResetModel();
}

void CaseRowModel::setFilter(const QString& text) {
    const std::string wanted = filterKey(text.trimmed());
    beginResetModel();
    shown_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (keys_[i].find(wanted) != std::string::npos || numberHolds(rows_[i].number, wanted))
            shown_.push_back(i);
    endResetModel();
}

std::size_t CaseRowModel::listedIndex(int tableRow) const {
    return shown_.at(static_cast<std::size_t>(tableRow));
}

int CaseRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int CaseRowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CaseRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 ||
        static_cast<std::size_t>(index.row()) >= shown_.size())
        return {};
    const cases::CaseRow& row = rows_[listedIndex(index.row())];
    const bool whole = row.checked.ok();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == RowNumber)
            return QVariant::fromValue<qlonglong>(row.number);
        // A row that is not whole has no id to show: what is wrong with it stands there instead.
        return QString::fromStdString(whole ? row.id : row.checked.error());
    case Qt::ToolTipRole:
        return whole ? QVariant() : QString::fromStdString(row.checked.error());
    case Qt::ForegroundRole:
        return whole || index.column() == RowNumber ? QVariant() : QVariant(QColor(Qt::darkGray));
    case Qt::TextAlignmentRole:
        return index.column() == RowNumber ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                           : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant CaseRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == RowNumber ? QStringLiteral("行") : QStringLiteral("ID");
}

CaseRowList::CaseRowList(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CaseRowList"));
    setAttribute(Qt::WA_WindowPropagation); // the main window's font
    model_ = new CaseRowModel(this);

    auto* caption = new QLabel(QStringLiteral("ID または行番号で絞り込み(&F):"), this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("CaseRowFilter"));
    caption->setBuddy(filter_);
    filter_->installEventFilter(this);
    connect(filter_, &QLineEdit::textChanged, this, &CaseRowList::narrow);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("CaseRows"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setShowGrid(false);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    // Rows of one height: the view then never measures the rows it does not show.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setColumnWidth(CaseRowModel::RowNumber, RowNumberWidth);
    connect(table_, &QTableView::doubleClicked, this, &QDialog::accept);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* open = buttons->addButton(QStringLiteral("開く"), QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("CaseRowOpen"));
    open->setDefault(true);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(model_, &QAbstractItemModel::modelReset, this,
            [this, open] { open->setEnabled(model_->rowCount() > 0); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(filter_);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(DialogSize);
}

void CaseRowList::showRows(std::span<const cases::CaseRow> rows, const QString& fileName,
                           const QString& filter) {
    setWindowTitle(QStringLiteral("開く行を選択 - %1").arg(fileName));
    model_->setRows(rows);
    const bool unchanged = filter_->text() == filter;
    filter_->setText(filter);
    if (unchanged)
        narrow(filter);
}

// Typing narrows the list from the moment it opens.
void CaseRowList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    filter_->setFocus();
}

std::optional<std::size_t> CaseRowList::chosenRow() const {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return model_->listedIndex(current.row());
}

void CaseRowList::narrow(const QString& text) {
    model_->setFilter(text);
    chooseFirst();
}

void CaseRowList::chooseFirst() {
    choose(0);
}

void CaseRowList::choose(int tableRow) {
    const int rows = model_->rowCount();
    if (rows == 0)
        return;
    const QModelIndex chosen = model_->index(std::clamp(tableRow, 0, rows - 1), CaseRowModel::Id);
    table_->setCurrentIndex(chosen);
    table_->scrollTo(chosen);
}

// The keys that move through the rows work while the filter has the focus, so that typing and
// choosing need no change of focus.
bool CaseRowList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != filter_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int page = std::max(1, table_->viewport()->height() /
                                     std::max(1, table_->verticalHeader()->defaultSectionSize()));
    const int current = table_->currentIndex().row();
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
        choose(current - 1);
        return true;
    case Qt::Key_Down:
        choose(current + 1);
        return true;
    case Qt::Key_PageUp:
        choose(current - page);
        return true;
    case Qt::Key_PageDown:
        choose(current + page);
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}
