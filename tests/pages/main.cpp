/*
 * Runs both page test classes under one QApplication, and the result is nonzero if either class
 * has failures.
 */
#include "flow_test.h"
#include "layout_test.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    LayoutTest layout;
    FlowTest flow;
    return QTest::qExec(&layout, argc, argv) | QTest::qExec(&flow, argc, argv);
}
