// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef MAINWINDOWFORM_H
#define MAINWINDOWFORM_H

// Gathers the widget pointers of one window in a plain public struct-like class, so that code
// holding the form can reach a widget directly as a member. The members fall into eleven page
// groups: ten list five labels and four radio buttons each, and the last lists labels and a push
// button but no radio button. Both methods take the main window as their argument.
class QLabel;
class QMainWindow;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

// The pointers have no default value, so each must be assigned before it is read.
class MainWindowForm
{
public:
    QWidget *centralWidget;
    QLabel *label;
    QPushButton *button_finish;
    QPushButton *button_next;
    QPushButton *button_back;
    // WebLifecycle treats the last page of a stack as the results page and the page count less one
    // as the maximum score: eleven pages give 10. Adding, removing or reordering pages changes
    // what it reports.
    QStackedWidget *stackedWidget;
    QWidget *page;
    QLabel *label_6;
    QLabel *label_7;
    QLabel *label_8;
    QLabel *label_9;
    QLabel *label_10;
    QRadioButton *rb1_1;
    QRadioButton *rb1_2;
    QRadioButton *rb1_3;
    QRadioButton *rb1_4;
    QWidget *page_2;
    QLabel *label_11;
    QLabel *label_12;
    // Declaration order does not follow the suffixes, here rb2_4 comes before rb2_1, so pick a
    // button by its name and not by its position.
    QRadioButton *rb2_4;
    QRadioButton *rb2_1;
    QLabel *label_13;
    QLabel *label_14;
    QLabel *label_15;
    QRadioButton *rb2_2;
    QRadioButton *rb2_3;
    QWidget *page_3;
    QRadioButton *rb3_4;
    QLabel *label_16;
    QRadioButton *rb3_2;
    QRadioButton *rb3_1;
    QLabel *label_17;
    QLabel *label_18;
    QLabel *label_19;
    QLabel *label_20;
    QRadioButton *rb3_3;
    QWidget *page_4;
    QRadioButton *rb4_4;
    QLabel *label_21;
    QRadioButton *rb4_2;
    QRadioButton *rb4_1;
    QLabel *label_22;
    QLabel *label_23;
    QLabel *label_24;
    QLabel *label_25;
    QRadioButton *rb4_3;
    QWidget *page_5;
    QRadioButton *rb5_4;
    QLabel *label_26;
    QRadioButton *rb5_2;
    QRadioButton *rb5_1;
    QLabel *label_27;
    QLabel *label_28;
    QLabel *label_29;
    QLabel *label_30;
    QRadioButton *rb5_3;
    QWidget *page_6;
    QRadioButton *rb6_4;
    QLabel *label_31;
    QRadioButton *rb6_2;
    QRadioButton *rb6_1;
    QLabel *label_32;
    QLabel *label_33;
    QLabel *label_34;
    QLabel *label_35;
    QRadioButton *rb6_3;
    QWidget *page_7;
    QRadioButton *rb7_4;
    QLabel *label_36;
    QRadioButton *rb7_2;
    QRadioButton *rb7_1;
    QLabel *label_37;
    QLabel *label_38;
    QLabel *label_39;
    QLabel *label_40;
    QRadioButton *rb7_3;
    QWidget *page_8;
    QRadioButton *rb8_4;
    QLabel *label_41;
    QRadioButton *rb8_2;
    QRadioButton *rb8_1;
    QLabel *label_42;
    QLabel *label_43;
    QLabel *label_44;
    QLabel *label_45;
    QRadioButton *rb8_3;
    QWidget *page_9;
    QRadioButton *rb9_4;
    QLabel *label_46;
    QRadioButton *rb9_2;
    QRadioButton *rb9_1;
    QLabel *label_47;
    QLabel *label_48;
    QLabel *label_49;
    QLabel *label_50;
    QRadioButton *rb9_3;
    QWidget *page_10;
    QRadioButton *rb10_4;
    QLabel *label_51;
    QRadioButton *rb10_2;
    QRadioButton *rb10_1;
    QLabel *label_52;
    QLabel *label_53;
    QLabel *label_54;
    QLabel *label_55;
    QRadioButton *rb10_3;
    QWidget *page_11;
    QLabel *label_2;
    // WebLifecycle looks up a label by the object name "label_mark" and reports a score only if
    // its text parses as a whole number.
    QLabel *label_mark;
    QLabel *label_4;
    QPushButton *button_close;

    void setupForm(QMainWindow *window);
    void retranslateForm(QMainWindow *window);
};

#endif
