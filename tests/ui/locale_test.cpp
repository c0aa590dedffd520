// SPDX-License-Identifier: GPL-3.0-or-later
// The window under the user's locale (the test runs under several, set by
// LC_ALL): figures are grouped and pointed with its separators, and the data
// field takes its decimal separator.
#include <QTest>
#include <clocale>

#include "ui_test_main.h"

namespace {

struct LocaleCase {
  const char* locale;
  const char* typedAmount;  // 15001.5 packets
  const char *basic, *packets, *data, *total, *packetPrice;
};

// Locales without a thousands separator of their own get "," (C), or "."
// where "," is already their decimal separator (pt_PT).
constexpr LocaleCase kCases[] = {
    {"ko_KR.UTF-8", "15001.5", "15,000.00원", "15,002 패킷", "1.80원", "15,001.80원", "1.20원"},
    {"de_DE.UTF-8", "15001,5", "15.000,00원", "15.002 패킷", "1,80원", "15.001,80원", "1,20원"},
    {"pt_PT.UTF-8", "15001,5", "15.000,00원", "15.002 패킷", "1,80원", "15.001,80원", "1,20원"},
    {"C.UTF-8", "15001.5", "15,000.00원", "15,002 패킷", "1.80원", "15,001.80원", "1.20원"},
};

const LocaleCase* CaseForThisRun() {
  const QByteArray locale = qgetenv("LC_ALL");
  for (const LocaleCase& c : kCases) {
    if (locale == c.locale) return &c;
  }
  return nullptr;
}

// Whether the C library has `locale` (made with localedef, or built in).
bool LocaleIsMade(const QByteArray& locale) {
  const locale_t made = newlocale(LC_ALL_MASK, locale.constData(), nullptr);
  if (made == nullptr) return false;
  freelocale(made);
  return true;
}

}  // namespace

class LocaleTest : public WindowTest {
  Q_OBJECT

 private slots:
  // A locale not made leaves the C library in C's: the run would fail, or
  // pass having seen nothing of the locale.
  void initTestCase() {
    const QString locale = qEnvironmentVariable("LC_ALL");
    if (!LocaleIsMade(locale.toLatin1())) {
      QSKIP(qPrintable(QStringLiteral("the locale %1 is not made on this machine; "
                                      "localedef -i %2 -f UTF-8 %1 makes it")
                           .arg(locale, locale.section(u'.', 0, 0))));
    }
    QVERIFY(ShowMainWindow());
  }

  void figuresFollowTheLocale() {
    const LocaleCase* c = CaseForThisRun();
    QVERIFY2(c != nullptr, "run with LC_ALL set to one of the locales in kCases");
    ChoosePlanByKeys(1);
    QCOMPARE(LabelText("packetlabel"), Utf8(c->packetPrice));
    Retype(Field("Edit4"), QString::fromLatin1(c->typedAmount));
    PressEnter();
    QCOMPARE(LabelText("dbasiclabel"), Utf8(c->basic));
    QCOMPARE(LabelText("dpacketlabel"), Utf8(c->packets));
    QCOMPARE(LabelText("ddatalabel"), Utf8(c->data));
    QCOMPARE(LabelText("dtotallabel"), Utf8(c->total));
  }
};

UI_TEST_MAIN(LocaleTest)
#include "locale_test.moc"
