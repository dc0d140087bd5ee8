// TFrmQiming: the name-choosing window. The search runs in short steps from the event loop, so the table fills
// while it goes on and the window answers all the while.
#include "numerology/UntQiming.h"

#include "common/errors.h"
#include "common/text.h"
#include "content/database.h"
#include "kit/Forms.h"
#include "kit/GuiHelpers.h"
#include "numerology/name_readings.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace num = mingshu::numerology;
using mingshu::gui::Q;

namespace {

enum Column { NameColumn, PinyinColumn, StrokesColumn, GridsColumn, TalentsColumn, ScoreColumn, ColumnCount };

// How long one step of the search may hold the event loop.
constexpr int kStepMilliseconds = 15;

const char *const kScoringHelp =
    "评分（满分100）：人格、地格、总格、外格都是吉数的名字才列出，得40分；三才大吉加25分、吉加15分（其余不列）；"
    "选了五行时，名中须有该五行的字，每字加10分；全名没有三个平声或三个仄声相连加10分；没有三个字声母相同加5分。"
    "单姓单名的外格总是2（凶），所以单姓只列两个字的名字。";

std::string Joined(const std::vector<int> &numbers) {
    std::string text;
    for (int n : numbers)
        text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

QTableWidgetItem *Cell(const QString &text) {
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

TFrmQiming::TFrmQiming(const std::string &surname, const std::string &sex, const std::string &chart_note,
                       const std::string &chart_element, QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FrmQiming"));
    setWindowTitle(QStringLiteral("取名宝典"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(mingshu::gui::SongFont(13));
    resize(900, 620);

    auto *layout = new QVBoxLayout(this);
    auto *input = new QHBoxLayout;
    input->addWidget(new QLabel(QStringLiteral("姓"), this));
    SurnameEdit = new QLineEdit(this);
    SurnameEdit->setObjectName(QStringLiteral("SurnameEdit"));
    SurnameEdit->setValidator(new mingshu::gui::TUpperGbkValidator(4, SurnameEdit));
    SurnameEdit->setFixedWidth(70);
    input->addWidget(SurnameEdit);
    input->addWidget(new QLabel(QStringLiteral("性别"), this));
    SexBox = new QComboBox(this);
    SexBox->setObjectName(QStringLiteral("SexBox"));
    SexBox->addItems({QStringLiteral("男"), QStringLiteral("女")});
    input->addWidget(SexBox);
    input->addWidget(new QLabel(QStringLiteral("名字"), this));
    LengthBox = new QComboBox(this);
    LengthBox->setObjectName(QStringLiteral("LengthBox"));
    LengthBox->addItems({QStringLiteral("两个字"), QStringLiteral("一个字")});
    input->addWidget(LengthBox);
    input->addWidget(new QLabel(QStringLiteral("五行"), this));
    ElementBox = new QComboBox(this);
    ElementBox->setObjectName(QStringLiteral("ElementBox"));
    ElementBox->addItem(QStringLiteral("不限"));
    for (auto e : num::kNameElements)
        ElementBox->addItem(Q(std::string(e)));
    input->addWidget(ElementBox);
    input->addWidget(new QLabel(QStringLiteral("必含"), this));
    WithEdit = new QLineEdit(this);
    WithEdit->setObjectName(QStringLiteral("WithEdit"));
    WithEdit->setValidator(new mingshu::gui::TUpperGbkValidator(2, WithEdit));
    WithEdit->setFixedWidth(44);
    WithEdit->setToolTip(QStringLiteral("名字里必须有的一个字，如辈分字；可不填"));
    input->addWidget(WithEdit);
    SearchButton = new QPushButton(QStringLiteral("开始取名"), this);
    SearchButton->setObjectName(QStringLiteral("SearchButton"));
    SearchButton->setDefault(true);
    input->addWidget(SearchButton);
    input->addStretch(1);
    layout->addLayout(input);

    ChartLabel = new QLabel(Q(chart_note), this);
    ChartLabel->setObjectName(QStringLiteral("ChartLabel"));
    ChartLabel->setVisible(!chart_note.empty());
    layout->addWidget(ChartLabel);
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setWordWrap(true);
    layout->addWidget(StatusLabel);

    ResultTable = new QTableWidget(0, ColumnCount, this);
    ResultTable->setObjectName(QStringLiteral("ResultTable"));
    ResultTable->setHorizontalHeaderLabels({QStringLiteral("姓名"), QStringLiteral("拼音"), QStringLiteral("笔画"),
                                            QStringLiteral("天 地 人 总 外格"), QStringLiteral("三才"),
                                            QStringLiteral("得分")});
    ResultTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    ResultTable->setSelectionMode(QAbstractItemView::SingleSelection);
    ResultTable->verticalHeader()->setVisible(false);
    ResultTable->verticalHeader()->setDefaultSectionSize(24);
    ResultTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ResultTable->horizontalHeader()->setStretchLastSection(true);
    ResultTable->setSortingEnabled(true);
    ResultTable->sortByColumn(ScoreColumn, Qt::DescendingOrder);
    ReadingMemo = new QPlainTextEdit(this);
    ReadingMemo->setObjectName(QStringLiteral("ReadingMemo"));
    ReadingMemo->setReadOnly(true);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(ResultTable);
    splitter->addWidget(ReadingMemo);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);

    auto *help = new QLabel(QString::fromUtf8(kScoringHelp), this);
    help->setObjectName(QStringLiteral("HelpLabel"));
    help->setWordWrap(true);
    help->setStyleSheet(QStringLiteral("color: gray"));
    layout->addWidget(help);

    auto *buttons = new QHBoxLayout;
    UseButton = new QPushButton(QStringLiteral("使用此名"), this);
    UseButton->setObjectName(QStringLiteral("UseButton"));
    CopyButton = new QPushButton(QStringLiteral("复制列表"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CloseButton = new QPushButton(QStringLiteral("关闭"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    for (auto *b : {UseButton, CopyButton, CloseButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->insertStretch(2);
    layout->addLayout(buttons);
    UseButton->setEnabled(false);
    CopyButton->setEnabled(false);

    SurnameEdit->setText(Q(mingshu::Trim(surname)));
    SexBox->setCurrentIndex(mingshu::Trim(sex) == "女" ? 1 : 0);
    if (!chart_element.empty())
        ElementBox->setCurrentText(Q(chart_element));

    timer_ = new QTimer(this);
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &TFrmQiming::RunChunk);
    connect(SearchButton, &QPushButton::clicked, this, &TFrmQiming::StartSearch);
    for (QComboBox *box : {SexBox, LengthBox, ElementBox})
        connect(box, &QComboBox::currentIndexChanged, this, &TFrmQiming::StartSearch);
    connect(ResultTable, &QTableWidget::itemSelectionChanged, this, &TFrmQiming::ShowReading);
    connect(ResultTable, &QTableWidget::cellDoubleClicked, this, &TFrmQiming::UseSelected);
    connect(UseButton, &QPushButton::clicked, this, &TFrmQiming::UseSelected);
    connect(CopyButton, &QPushButton::clicked, this, &TFrmQiming::CopyList);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    try {
        book_.emplace(num::NameBook::Load());
    } catch (const mingshu::SilentAbort &) {
        book_.reset();
    }
    QTimer::singleShot(0, this, [this] {
        if (!started_)
            StartSearch();
    });
}

TFrmQiming::~TFrmQiming() = default;

void TFrmQiming::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!shown_once_) {
        shown_once_ = true;
        mingshu::gui::CentreOnScreen(this);
    }
}

bool TFrmQiming::searching() const {
    return search_ && !search_->Done();
}

void TFrmQiming::StartSearch() {
    started_ = true;
    timer_->stop();
    search_.reset();
    found_.clear();
    count_ = 0;
    changed_ = false;
    Refill();
    if (!book_) {
        StatusLabel->setText(QStringLiteral("名字用字表无法读取，不能取名。"));
        return;
    }
    num::NameWish wish;
    wish.surname = SurnameEdit->text().toStdString();
    wish.sex = SexBox->currentText().toStdString();
    wish.length = LengthBox->currentIndex() == 1 ? 1 : 2;
    wish.element = ElementBox->currentIndex() > 0 ? ElementBox->currentText().toStdString() : std::string();
    wish.with = WithEdit->text().toStdString();
    try {
        search_ = std::make_unique<num::NameSearch>(*book_, wish);
    } catch (const num::NameWishError &e) {
        StatusLabel->setText(Q(e.what()));
        return;
    } catch (const mingshu::SilentAbort &) {
        StatusLabel->setText(QStringLiteral("笔画表无法读取，不能取名。"));
        return;
    }
    if (!search_->FixedGridNote().empty()) {
        StatusLabel->setText(Q(search_->FixedGridNote()));
        search_.reset();
        return;
    }
    surname_ = mingshu::Trim(wish.surname);
    // The first step runs at once, so the first names are there when the window is drawn.
    RunChunk();
    if (searching())
        timer_->start();
}

void TFrmQiming::RunChunk() {
    if (!search_)
        return;
    QElapsedTimer clock;
    clock.start();
    auto take = [this](num::NameSuggestion s) {
        ++count_;
        changed_ = true;
        found_.push_back(std::move(s));
    };
    while (search_->Step(4096, take) && clock.elapsed() < kStepMilliseconds)
        ;
    if (changed_)
        Refill();
    if (search_->Done()) {
        timer_->stop();
        if (count_ == 0)
            StatusLabel->setText(QStringLiteral("没有找到四格与三才都合适的名字；可以换个五行、必含的字或字数再试。"));
        else if (count_ > kShownLimit)
            StatusLabel->setText(
                QStringLiteral("共找到 %1 个名字，列出得分最高的 %2 个。").arg(count_).arg(kShownLimit));
        else
            StatusLabel->setText(QStringLiteral("共找到 %1 个名字。").arg(count_));
    } else {
        const std::size_t total = std::max<std::size_t>(1, search_->Total());
        StatusLabel->setText(
            QStringLiteral("正在取名……已查 %1%，找到 %2 个名字。").arg(search_->Examined() * 100 / total).arg(count_));
    }
}

void TFrmQiming::FinishSearch() {
    while (searching())
        RunChunk();
}

void TFrmQiming::Refill() {
    changed_ = false;
    std::sort(found_.begin(), found_.end(), num::BetterSuggestion);
    if (found_.size() > kShownLimit)
        found_.resize(kShownLimit);
    std::string selected;
    if (const auto *s = RowSuggestion(ResultTable->currentRow()); s && ResultTable->selectionModel()->hasSelection())
        selected = s->given;
    shown_ = found_;

    const QSignalBlocker block(ResultTable);
    ResultTable->setSortingEnabled(false);
    ResultTable->clearContents();
    ResultTable->setRowCount(static_cast<int>(shown_.size()));
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const auto &s = shown_[i];
        const int row = static_cast<int>(i);
        auto *name = Cell(Q(surname_ + s.given));
        name->setData(Qt::UserRole, static_cast<int>(i));
        ResultTable->setItem(row, NameColumn, name);
        ResultTable->setItem(row, PinyinColumn, Cell(Q(s.pinyin)));
        ResultTable->setItem(row, StrokesColumn, Cell(Q(Joined(s.strokes))));
        ResultTable->setItem(row, GridsColumn, Cell(Q(Joined({s.grid.begin(), s.grid.end()}))));
        ResultTable->setItem(row, TalentsColumn, Cell(Q(s.talents + " " + s.talents_verdict)));
        auto *score = Cell(QString());
        score->setData(Qt::DisplayRole, s.score);
        ResultTable->setItem(row, ScoreColumn, score);
    }
    ResultTable->setSortingEnabled(true);
    int reselect = -1;
    for (int row = 0; row < ResultTable->rowCount() && !selected.empty(); ++row)
        if (const auto *s = RowSuggestion(row); s && s->given == selected)
            reselect = row;
    if (reselect >= 0)
        ResultTable->selectRow(reselect);
    else
        ResultTable->clearSelection();
    CopyButton->setEnabled(!shown_.empty());
    ShowReading();
}

const num::NameSuggestion *TFrmQiming::RowSuggestion(int row) const {
    if (row < 0 || row >= ResultTable->rowCount())
        return nullptr;
    const QTableWidgetItem *item = ResultTable->item(row, NameColumn);
    if (!item)
        return nullptr;
    const int index = item->data(Qt::UserRole).toInt();
    return index >= 0 && static_cast<std::size_t>(index) < shown_.size() ? &shown_[static_cast<std::size_t>(index)]
                                                                         : nullptr;
}

void TFrmQiming::ShowReading() {
    const auto rows = ResultTable->selectionModel()->selectedRows();
    const num::NameSuggestion *s = rows.isEmpty() ? nullptr : RowSuggestion(rows.front().row());
    UseButton->setEnabled(s != nullptr);
    if (!s) {
        ReadingMemo->clear();
        return;
    }
    std::vector<std::string> lines;
    try {
        mingshu::content::Query query(mingshu::content::FileDbConnectionString());
        lines = num::NameAnalysisCommandLines(surname_, s->given, num::ComputeNameAnalysis(query, s->grid));
        lines.emplace_back("");
        const auto talents = num::ComputeThreeTalents(query, s->grid);
        lines.push_back("三才" + talents.elements + "（" + s->talents_verdict + "）:");
        lines.push_back("    " + talents.reading.value_or(num::kNoReading));
    } catch (const mingshu::SilentAbort &) {
        lines.clear();
    }
    // What each character means, as the list has it.
    std::vector<std::string> meanings;
    for (const auto &c : book_ ? book_->chars() : std::vector<num::NameChar>{})
        if (!c.meaning.empty() && s->given.find(c.hanzi) != std::string::npos)
            meanings.push_back(c.hanzi + "：" + c.meaning);
    if (!meanings.empty()) {
        lines.emplace_back("");
        lines.emplace_back("字义:");
        for (auto &m : meanings)
            lines.push_back("    " + m);
    }
    ReadingMemo->setPlainText(mingshu::gui::JoinedLines(lines));
}

std::vector<std::string> TFrmQiming::listLines() const {
    std::vector<std::string> lines;
    if (ResultTable->rowCount() == 0)
        return lines;
    lines.emplace_back("姓名\t拼音\t笔画\t天 地 人 总 外格\t三才\t得分");
    for (int row = 0; row < ResultTable->rowCount(); ++row) {
        std::string line;
        for (int column = 0; column < ColumnCount; ++column) {
            const QTableWidgetItem *item = ResultTable->item(row, column);
            line += (column ? "\t" : "") + (item ? item->text().toStdString() : std::string());
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void TFrmQiming::CopyList() {
    FinishSearch();
    const auto lines = listLines();
    if (!lines.empty())
        QApplication::clipboard()->setText(mingshu::gui::JoinedLines(lines));
}

void TFrmQiming::UseSelected() {
    const auto rows = ResultTable->selectionModel()->selectedRows();
    const num::NameSuggestion *s = rows.isEmpty() ? nullptr : RowSuggestion(rows.front().row());
    if (!s)
        return;
    emit nameChosen(Q(surname_), Q(s->given));
    accept();
}
