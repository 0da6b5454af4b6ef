// SPDX-License-Identifier: MIT
#pragma once
// Checks that need an ordinary user: permission bits do not hold root back,
// so as root the current Qt Test function and data row run again in a child
// process of the same test program, as the user nobody (through setpriv).

#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

namespace lumic::testsupport {

// True when this process is no superuser and runs the check itself. As
// root, runs the current test row as nobody and returns false; `failure` is
// then empty when the child passed, otherwise what it said. The child needs
// a test program that nobody may run, and folders it may enter.
inline bool RunsUnprivileged(QString& failure) {
  failure.clear();
  if (::geteuid() != 0) return true;
  QString test = QString::fromLatin1(QTest::currentTestFunction());
  if (const char* tag = QTest::currentDataTag(); tag && *tag)
    test += QLatin1Char(':') + QString::fromUtf8(tag);
  QProcess child;
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QStringLiteral("setpriv"),
              {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
               QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(), test});
  if (!child.waitForStarted(30'000)) {
    failure = QStringLiteral("setpriv could not be started: %1").arg(child.errorString());
    return false;
  }
  if (!child.waitForFinished(240'000)) {
    child.kill();
    child.waitForFinished();
    failure = QStringLiteral("the run as nobody did not end");
    return false;
  }
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
    failure = QStringLiteral("the run as nobody failed:\n%1")
                  .arg(QString::fromLocal8Bit(child.readAll()));
  return false;
}

}  // namespace lumic::testsupport
