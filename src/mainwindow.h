// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>

// Declares the quiz window. Its click slots are connected by name when the form is set up, so a
// slot and its button must be renamed together.
class MainWindowForm;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private slots:
    void on_button_next_clicked();
    void on_button_back_clicked();
    void on_button_finish_clicked();
    void on_button_close_clicked();

private:
    void moveToQuestion(int step);
    void describeNavigation();

    MainWindowForm *form;
};

#endif
