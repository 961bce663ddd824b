/*
 * Turns QtKeychain's asynchronous jobs into blocking calls that read, write or delete one
 * password. Each public call creates a job, sets its key and hands it to run(), which spins a
 * local event loop until the job finishes or the time limit passes. problem() then turns the
 * outcome into a sentence for the user. Since events run during the wait, other slots can be
 * entered before a call returns.
 */
#include "PasswordKeyring.h"

#include <QCoreApplication>

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

const QString Service = QStringLiteral("Filemint");

struct Outcome
{
    bool finished = false;
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString password;
};

// Runs the job to its end or to the timeout; a job still running then deletes itself
// when it ends, and its answer goes nowhere.
std::shared_ptr<Outcome> run(QKeychain::Job *job)
{
    auto outcome = std::make_shared<Outcome>();
    job->setAutoDelete(true);
    job->setInsecureFallback(false); // no plain-text store, whatever the build allows
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job *j) {
        outcome->finished = true;
        outcome->error = j->error();
        outcome->errorText = j->errorString();
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(j))
            outcome->password = read->textData();
        loop.quit();
    });
    QTimer::singleShot(PasswordKeyring::TimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(). Its quit() would then come before exec() and have no
    // effect, leaving the loop to wait for the timer.
    if (!outcome->finished)
        loop.exec();
    // After a timeout the job outlives this function, and the lambda holds a reference to the
    // local loop.
    QObject::disconnect(job, nullptr, &loop, nullptr);
    return outcome;
}

QString problem(const Outcome &o)
{
    // Tested first, because after a timeout the error still has its initial value, NoError.
    if (!o.finished)
        return QCoreApplication::translate("PasswordKeyring",
                                           "The desktop keyring did not answer.");
    if (o.error == QKeychain::NoBackendAvailable)
        return QCoreApplication::translate("PasswordKeyring", "No desktop keyring answers.");
    if (o.error == QKeychain::AccessDeniedByUser || o.error == QKeychain::AccessDenied)
        return QCoreApplication::translate("PasswordKeyring",
                                           "The desktop keyring refused access.");
    return QCoreApplication::translate("PasswordKeyring", "The desktop keyring failed: %1")
        .arg(o.errorText);
}

} // namespace

PasswordKeyring::Read PasswordKeyring::read(const QString &key)
{
    auto *job = new QKeychain::ReadPasswordJob(Service);
    job->setKey(key);
    const auto o = run(job);
    // A missing entry counts as an answer: password and problem are then both empty.
    if (o->finished && (o->error == QKeychain::NoError || o->error == QKeychain::EntryNotFound))
        return {o->password, QString()};
    return {QString(), problem(*o)};
}

QString PasswordKeyring::store(const QString &key, const QString &password)
{
    auto *job = new QKeychain::WritePasswordJob(Service);
    job->setKey(key);
    job->setTextData(password);
    const auto o = run(job);
    return o->finished && o->error == QKeychain::NoError ? QString() : problem(*o);
}

void PasswordKeyring::forget(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(Service);
    job->setKey(key);
    run(job);
}
