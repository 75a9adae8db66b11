#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <map>

SingleInstance::SingleInstance(const QString& lockPath) : lock_(std::make_unique<QLockFile>(lockPath))
{
    // A live copy holds its lock however long it runs; one left by a copy that died is
    // taken over because its process is gone.
    lock_->setStaleLockTime(0);
    held_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance()
{
    if (held_)
        lock_->unlock();
}

const SingleInstance& SingleInstance::Of(const QString& program)
{
    static std::map<QString, std::unique_ptr<SingleInstance>> probes;
    auto& probe = probes[program];
    if (!probe)
        probe = std::make_unique<SingleInstance>(QDir::temp().filePath(program + QStringLiteral(".instance.lock")));
    return *probe;
}
