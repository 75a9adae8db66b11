/*
 * Checks SingleInstance, which claims a lock file at a path. The first object on a path reports no
 * other copy running, a later one reports another, and the file remains until its owner is
 * destroyed. A lock naming an exited process is taken over, and SingleInstance::Of gives the same
 * object for the same program name.
 */
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SingleInstance, SecondCopyFindsTheLockHeldUntilTheFirstEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("program.lock"));
    auto first = std::make_unique<SingleInstance>(path);
    EXPECT_FALSE(first->AnotherRunning());
    {
        SingleInstance second(path);
        EXPECT_TRUE(second.AnotherRunning());
    }
    // A copy that found the lock held leaves it with its owner.
    EXPECT_TRUE(QFile::exists(path));
    // Destroying the owner removes the lock file, so a third object finds the path free.
    first.reset();
    EXPECT_FALSE(QFile::exists(path));
    SingleInstance third(path);
    EXPECT_FALSE(third.AnotherRunning());
}

TEST(SingleInstance, LockOfACopyThatDiedIsTakenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("program.lock"));
    // A lock file naming a process that no longer runs, as a crash leaves it.
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForFinished());
    // If no pid is readable after the process ends, 999999 is used instead.
    const qint64 deadPid = gone.processId() > 0 ? gone.processId() : 999999;
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // The lock holds the pid, a program name and this machine's host name, one per line.
    stale.write(QByteArray::number(deadPid) + "\nprogram\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    SingleInstance probe(path);
    EXPECT_FALSE(probe.AnotherRunning());
}

TEST(SingleInstance, ProgramProbeAnswersTheSameEachTime)
{
    // Putting this process's pid in the name keeps separate test runs from probing the same
    // program.
    const QString program = QStringLiteral("probe-test-%1").arg(QCoreApplication::applicationPid());
    const SingleInstance& a = SingleInstance::Of(program);
    const SingleInstance& b = SingleInstance::Of(program);
    EXPECT_EQ(&a, &b);
    EXPECT_FALSE(a.AnotherRunning());
}
