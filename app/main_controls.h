#pragma once
// Every control of the main window as a typed member, filled once when the window builds itself
// from its layout table. Handlers reach controls only through these members.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace graph {
class GraphView;
}

struct MainControls {
    // Area 1: method and nuclides.
    QGroupBox* RadioGroup1 = nullptr;
    QLabel* Label35 = nullptr;
    QLabel* Label36 = nullptr;
    QLabel* Label33 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QLineEdit* Edit34 = nullptr;
    QLineEdit* Edit40 = nullptr;
    QLabel* Label34 = nullptr;
    QLineEdit* Edit33 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QLineEdit* Edit35 = nullptr;
    QLineEdit* Edit41 = nullptr;
    // Area 2: time-point rows.
    QLabel* Label15 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button2 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QLabel* Label14 = nullptr;
    QPushButton* Button5 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QLabel* Label39 = nullptr;
    QLineEdit* Edit38 = nullptr;
    QLabel* Label38 = nullptr;
    QLineEdit* Edit42 = nullptr;
    QLineEdit* Edit39 = nullptr;
    QComboBox* ComboBox15 = nullptr;
    QLabel* Label41 = nullptr;
    QLineEdit* Edit43 = nullptr;
    QLabel* Label40 = nullptr;
    QPushButton* Button9 = nullptr;
    QLineEdit* Edit44 = nullptr;
    QComboBox* ComboBox16 = nullptr;
    // Area 3: results.
    QLabel* Label32 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label42 = nullptr;
    QLineEdit* Edit46 = nullptr;
    QComboBox* ComboBox17 = nullptr;
    QLineEdit* Edit45 = nullptr;
    QLabel* Label37 = nullptr;
    QLineEdit* Edit36 = nullptr;
    QComboBox* ComboBox13 = nullptr;
    QLineEdit* Edit37 = nullptr;
    QLabel* Label28 = nullptr;
    QLineEdit* Edit28 = nullptr;
    QComboBox* ComboBox12 = nullptr;
    QLineEdit* Edit30 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit31 = nullptr;
    QLabel* Label23 = nullptr;
    QLineEdit* Edit23 = nullptr;
    QComboBox* ComboBox11 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QLineEdit* Edit32 = nullptr;
    // Area 4: person, background and risks.
    QLabel* Label7 = nullptr;
    QLineEdit* YEARS = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QGroupBox* SEX = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label31 = nullptr;
    QLineEdit* Edit29 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Edit26 = nullptr;
    QLabel* Label27 = nullptr;
    QLineEdit* Edit27 = nullptr;
    QLabel* Label25 = nullptr;
    QLineEdit* Edit25 = nullptr;
    QLabel* Label26 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* Edit24 = nullptr;
    // Area 5: food.
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QLineEdit* Edit16 = nullptr;
    QLineEdit* Edit20 = nullptr;
    QComboBox* ComboBox8 = nullptr;
    QLabel* Label21 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QLineEdit* Edit17 = nullptr;
    QLineEdit* Edit21 = nullptr;
    QComboBox* ComboBox9 = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* Edit18 = nullptr;
    QLineEdit* Edit19 = nullptr;
    QLineEdit* Edit22 = nullptr;
    QComboBox* ComboBox10 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    // Area 6: graph period (the graph PIC itself is a widget of its own).
    QLabel* Label24 = nullptr;
    QComboBox* ComboBox14 = nullptr;
    // Area 7: buttons.
    QPushButton* Button4 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    // Area 8: memo.
    QPlainTextEdit* Memo1 = nullptr;
    // Controls of an older design, kept but never shown.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Button3 = nullptr;
    QLineEdit* RSK = nullptr;
    QLineEdit* LST = nullptr;
    QPushButton* Button6 = nullptr;

    // The graph's image control, placed apart from the table.
    graph::GraphView* PIC = nullptr;
};
