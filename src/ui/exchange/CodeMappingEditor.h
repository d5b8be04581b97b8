#pragma once

#include "exchange/CodeMapping.h"
#include "exchange/QdeProject.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The code tree of an exchange file with a role to choose for each code ("Categoria",
// "Espacialidade"...), the count of codings of each code, what a selection with only one of
// the pair gets, and the mapping saved to or read from a JSON file.
class CodeMappingEditor : public QWidget {
    Q_OBJECT

public:
    explicit CodeMappingEditor(const Qde::Project& project, QWidget* parent = nullptr);

    CodeMapping mapping() const;
    void set_mapping(const CodeMapping& mapping);
    // Whether some code gives categories and some gives spatialities.
    bool maps_both_halves() const;

    QTreeWidget* tree = nullptr;
    QList<QComboBox*> role_boxes; // by code index
    QRadioButton* fill_radio = nullptr;
    QLineEdit* missing_input = nullptr;
    QRadioButton* skip_radio = nullptr;
    QLabel* counts_label = nullptr;
    QPushButton* load_btn = nullptr;
    QPushButton* save_btn = nullptr;

signals:
    void changed();

public slots:
    void load_mapping();
    void save_mapping();

private:
    static QString mapping_filter();
    static QString role_name(CodeMapping::Role role);
    void refresh();

    const Qde::Project& project_;
    QList<QTreeWidgetItem*> items_; // by code index
};
