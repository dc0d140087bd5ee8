// TFrmQiming: "取名宝典" — given names whose grids and three talents are good, found while the window stays
// responsive, in a sortable table; the chosen one's five-grid reading, "使用此名", and the list as text.
#pragma once

#include "numerology/name_choice.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

class TFrmQiming : public QDialog {
    Q_OBJECT
public:
    // Starts from the input bar's surname and sex. `chart_note` is a line on the eight characters' elements
    // (empty for none) and `chart_element` the element it suggests wishing for (empty for none); the search
    // begins as soon as the window runs its event loop.
    TFrmQiming(const std::string &surname, const std::string &sex, const std::string &chart_note = {},
               const std::string &chart_element = {}, QWidget *parent = nullptr);
    ~TFrmQiming() override;

    // Starts a new search from the controls; a wish the search refuses shows its message instead.
    void StartSearch();
    bool searching() const;
    // Runs the search to its end at once (tests, and the list copied while a search runs).
    void FinishSearch();
    // The suggestions shown, best first (the table may be sorted otherwise).
    const std::vector<mingshu::numerology::NameSuggestion> &shown() const { return shown_; }
    // The table's rows as text lines, in the table's order, under a heading line.
    std::vector<std::string> listLines() const;
    void CopyList();
    void UseSelected();

    // How many suggestions the table holds at most: the best ones.
    static constexpr std::size_t kShownLimit = 500;

    QLineEdit *SurnameEdit = nullptr;
    QComboBox *SexBox = nullptr;
    QComboBox *LengthBox = nullptr;  // 两个字, 一个字
    QComboBox *ElementBox = nullptr; // 不限, 金 木 水 火 土
    QLineEdit *WithEdit = nullptr;
    QPushButton *SearchButton = nullptr;
    QLabel *ChartLabel = nullptr;
    QLabel *StatusLabel = nullptr;
    QTableWidget *ResultTable = nullptr;
    QPlainTextEdit *ReadingMemo = nullptr;
    QPushButton *UseButton = nullptr;
    QPushButton *CopyButton = nullptr;
    QPushButton *CloseButton = nullptr;

signals:
    // "使用此名": the surname and the given name for the input bar.
    void nameChosen(const QString &surname, const QString &given);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void RunChunk();
    void Refill();
    void ShowReading();
    // The suggestion of a table row, whatever the table's order.
    const mingshu::numerology::NameSuggestion *RowSuggestion(int row) const;

    std::optional<mingshu::numerology::NameBook> book_;
    std::unique_ptr<mingshu::numerology::NameSearch> search_;
    std::string surname_; // of the running or last search
    std::vector<mingshu::numerology::NameSuggestion> found_, shown_;
    std::size_t count_ = 0;
    bool changed_ = false;
    bool shown_once_ = false;
    bool started_ = false;
    QTimer *timer_ = nullptr;
};
