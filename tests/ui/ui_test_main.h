#pragma once
// Runs one Qt Test class inside the program's own application object, with
// both windows created as start-up creates them.
#include <QTest>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/start_up.h"

#define UI_TEST_MAIN(TestClass)                   \
  int main(int argc, char** argv) {               \
    ui::TApplication application(argc, argv);     \
    ui::StartUp(application);                     \
    TestClass test;                               \
    return QTest::qExec(&test, argc, argv);       \
  }
