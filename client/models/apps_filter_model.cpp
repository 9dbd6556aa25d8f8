/*
 * Decides which rows of the apps model a page sees and in what order. Each setter stores its value
 * and invalidates the filter, which makes the base class ask filterAcceptsRow() again; lessThan()
 * gives the order for the current sort role. Both read the source's digests where they can and
 * fall back to the model's roles otherwise, so the two paths must keep giving the same answer. The
 * letter positions are a snapshot: a later change of sort or filter leaves them as they were until
 * updateAlphabeticalIndexes() runs again.
 */
#include "client/models/apps_filter_model.h"

#include "client/models/apps_model.h"

#include <algorithm>

namespace corvane {

namespace {

// Empty text does not count as digits, and neither do the digits of other scripts, which
// QChar::isDigit() would accept.
bool asciiDigitsOnly(const QString& text) {
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= u'0' && c.unicode() <= u'9';
    });
}

}  // namespace

// Collations order the ASCII digits by their value and a text before the
// longer texts it begins, so two texts of digits alone (the creation times)
// compare the same by their code units, without the collator's cost.
int AppsFilterModel::compareAsText(const QString& left, const QString& right) {
    // This is the order of text, not of value: "10" comes before "9" because '1' is below '9'.
    if (asciiDigitsOnly(left) && asciiDigitsOnly(right)) {
        return QString::compare(left, right, Qt::CaseSensitive);
    }
    return QString::localeAwareCompare(left, right);
}

// QML passes this type's role numbers straight to the source's data(), so a role added to one enum
// alone would make pages sort by another field. The first role, the last and Enabled are compared.
static_assert(int(AppsFilterModel::Id) == int(AppsModel::Id) && int(AppsFilterModel::Enabled) == int(AppsModel::Enabled)
              && int(AppsFilterModel::GamePing) == int(AppsModel::GamePing));

AppsFilterModel::AppsFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    // The explicit sort() matters: until it is called, a QSortFilterProxyModel keeps the source's
    // order whatever the sort role is.
    setSourceModel(AppsModel::instance());
    setSortRole(AppsModel::Name);
    sort(0, Qt::AscendingOrder);
}

void AppsFilterModel::setSourceModel(QAbstractItemModel* model) {
    if (connectionContext_ != nullptr) {
        connectionContext_->deleteLater();
    }
    // The connections to a source hang on this context object, so deleting it drops those of the
    // former source without touching any others.
    connectionContext_ = new QObject(this);
    // Set before the base class takes the model, so that filtering or sorting caused by that call
    // reads the new source's digests. It is null for any other kind of model, which selects the
    // role lookups.
    apps_ = qobject_cast<AppsModel*>(model);
    QSortFilterProxyModel::setSourceModel(model);
    if (model != nullptr) {
        const auto refilter = [this] { invalidateFilter(); };
        connect(model, &QAbstractItemModel::rowsInserted, connectionContext_, refilter);
        connect(model, &QAbstractItemModel::rowsRemoved, connectionContext_, refilter);
        connect(model, &QAbstractItemModel::modelReset, connectionContext_, refilter);
    }
    invalidateFilter();
}

void AppsFilterModel::setSortAscending(bool value) {
    sort(0, value ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit sortAscendingChanged(value);
}

void AppsFilterModel::setFilter(const QString& value) {
    filter_ = value;
    invalidateFilter();
    // The snapshot is taken after this change has been applied, so a difference later on can come
    // only from a handler of the signal.
    const auto before = filterState();
    emit filterChanged(filter_);
    // Handlers of the signal may change the filters again.
    if (filterState() != before) {
        invalidateFilter();
    }
}

void AppsFilterModel::setCategory(const QString& value) {
    category_ = value;
    invalidateFilter();
    // The state covers all four filter settings, so a handler that answers a new category by
    // clearing the search text is noticed too.
    const auto before = filterState();
    emit categoryChanged(category_);
    if (filterState() != before) {
        invalidateFilter();
    }
}

void AppsFilterModel::setGamePingOnly(bool val) {
    gamePingOnly_ = val;
    invalidateFilter();
    emit gamePingOnlyChanged(val);
}

void AppsFilterModel::resetGamePingOnly() {
    if (gamePingOnly_) {
        // The property write goes through setGamePingOnly(), so the reset refilters and signals
        // like any other change.
        setProperty("gamePingOnly", false);
    }
}

void AppsFilterModel::setFilterSearchTags(bool val) {
    // The library writes it with every keystroke: the same value leaves
    // the rows as they are.
    if (filterSearchTags_ != val) {
        filterSearchTags_ = val;
        invalidateFilter();
    }
    emit filterSearchTagsChanged(val);
}

void AppsFilterModel::resetFilterSearchTags() {
    if (!filterSearchTags_) {
        setProperty("filterSearchTags", true);
    }
}

void AppsFilterModel::loadMockedData() {
    if (auto* model = AppsModel::instance()) {
        model->loadMockedData();
    }
}

// The active conditions must all hold; an inactive one passes. With filter_ "rac", an app named
// "Speedway" and tagged "Racing" is shown while filterSearchTags_ is true and hidden when it is
// false.
bool AppsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const bool textActive = !filter_.isEmpty();
    const bool categoryActive = !category_.isEmpty();
    if (!textActive && !categoryActive && !gamePingOnly_) {
        return true;
    }
    const QAbstractItemModel* source = sourceModel();
    if (source == nullptr) {
        return false;
    }
    // Digests are numbered by top-level source row, so they cannot answer for a row under a
    // parent.
    if (apps_ != nullptr && !sourceParent.isValid()) {
        if (const AppsModel::Digest* row = apps_->digest(sourceRow)) {
            const bool text = !textActive || row->name.contains(filter_, Qt::CaseInsensitive) ||
                              (filterSearchTags_ && row->tags.contains(filter_, Qt::CaseInsensitive));
            return text && (!categoryActive || row->category.contains(category_, Qt::CaseInsensitive)) &&
                   (!gamePingOnly_ || row->gamePing);
        }
    }
    const QModelIndex row = source->index(sourceRow, 0, sourceParent);
    bool textPasses = true;
    if (textActive) {
        textPasses = row.data(AppsModel::Name).toString().contains(filter_, Qt::CaseInsensitive) ||
                     (filterSearchTags_ && row.data(AppsModel::Tags).toString().contains(filter_, Qt::CaseInsensitive));
    }
    const bool categoryPasses =
        !categoryActive || row.data(AppsModel::Category).toString().contains(category_, Qt::CaseInsensitive);
    const bool pingPasses = !gamePingOnly_ || row.data(AppsModel::GamePing).toBool();
    return textPasses && categoryPasses && pingPasses;
}

bool AppsFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    int role = sortRole();
    if (apps_ != nullptr && (role == AppsModel::Name || role == AppsModel::Enabled || role == AppsModel::CreatedAt)) {
        const AppsModel::Digest* l = apps_->digest(left.row());
        const AppsModel::Digest* r = apps_->digest(right.row());
        if (l != nullptr && r != nullptr) {
            if (role == AppsModel::CreatedAt) {
                return compareAsText(l->createdAt, r->createdAt) < 0;
            }
            // Calling the enabled app the lesser one puts it first in ascending order, and last in
            // descending order. Two apps in the same state fall through to the name.
            if (role == AppsModel::Enabled && l->enabled != r->enabled) {
                return l->enabled;
            }
            return QString::localeAwareCompare(l->name, r->name) < 0;
        }
    }
    if (role == AppsModel::Enabled) {
        const bool l = left.data(role).toBool();
        const bool r = right.data(role).toBool();
        if (l != r) {
            return l;
        }
        // With equal states the comparison goes on by name, as in the digest path above.
        role = AppsModel::Name;
    }
    return QString::localeAwareCompare(left.data(role).toString(), right.data(role).toString()) < 0;
}

// Positions in the order the grid shows the rows: the enabled apps first,
// then the others, each group in locale order. The grid's letter tracking
// follows the apps that are not enabled, so a letter names its first such
// row; a letter that only enabled apps begin with names the first of those.
void AppsFilterModel::updateAlphabeticalIndexes() {
    alphabeticalIndex_.clear();
    if (sourceModel() == nullptr) {
        return;
    }
    QHash<QChar, int> enabledOnly;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex proxyIndex = index(row, 0);
        // Digests are looked up by source row, while the position stored below is the proxy row,
        // the one the view scrolls to.
        const AppsModel::Digest* digest = apps_ != nullptr ? apps_->digest(mapToSource(proxyIndex).row()) : nullptr;
        const QString name = digest != nullptr ? digest->name : proxyIndex.data(AppsModel::Name).toString();
        if (name.isEmpty()) {
            continue;
        }
        const bool enabled = digest != nullptr ? digest->enabled : proxyIndex.data(AppsModel::Enabled).toBool();
        const QChar first = name.front().toUpper();
        QHash<QChar, int>& table = enabled ? enabledOnly : alphabeticalIndex_;
        // Rows are walked from the top, so the first one seen for a letter keeps its place.
        if (!table.contains(first)) {
            table.insert(first, row);
        }
    }
    // With "Atlas" and "Blade" enabled in rows 0 and 1 and "Arena" not enabled in row 2, A gives 2
    // and B gives 1.
    for (auto it = enabledOnly.cbegin(); it != enabledOnly.cend(); ++it) {
        if (!alphabeticalIndex_.contains(it.key())) {
            alphabeticalIndex_.insert(it.key(), it.value());
        }
    }
}

}  // namespace corvane
