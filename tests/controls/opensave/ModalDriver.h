#pragma once
// Acts on a modal window of type T once its own event loop runs (a window that lets pending
// events run while it is being shown would otherwise meet the action before it can return
// from it). The driver stops with the scope that holds it.
#include <QApplication>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

template <typename T>
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(T&)> act) : act_(std::move(act))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible() || QThread::currentThread()->loopLevel() == 0)
                return;
            timer_.stop();
            ++runs_;
            act_(*modal);
        });
        timer_.start(5);
    }
    int Runs() const { return runs_; }

private:
    std::function<void(T&)> act_;
    QTimer timer_;
    int runs_ = 0;
};

template <typename T>
std::unique_ptr<ModalDriver<T>> WhenModal(std::function<void(T&)> act)
{
    return std::make_unique<ModalDriver<T>>(std::move(act));
}
