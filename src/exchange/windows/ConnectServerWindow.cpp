#include "ConnectServerWindow.h"

#include "engine/EngineError.h"
#include "exchange/PasswordKeyring.h"
#include "exchange/SavedConnections.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/WindowParts.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/Twips.h"
#include "state/CurrentPlace.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <memory>
#include <thread>
#include <vector>

namespace {
ServerAddress g_lastAddress;
bool g_haveLast = false;

// Restores the cursor however the connection attempt ends.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

ConnectServerWindow::ConnectServerWindow(const QString &title, Connected connected, QWidget *parent)
    : QDialog(parent)
    , m_connected(std::move(connected))
{
    setObjectName(QStringLiteral("ConnectServer"));
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFont(parts::windowFont());
    setFixedSize(twips::toPixelsX(5400), twips::toPixelsY(5760));
    controlcolors::setBackColor(this, parts::LightYellow);

    SavedLabel = parts::label(this, "SavedLabel", tr("Sa&ved :"), 240, 240, 1380, 255, parts::Blue);
    Saved = twips::make<QListWidget>(this, "Saved", 1680, 200, 3360, 960);
    SavedLabel->setBuddy(Saved);
    RemoveSaved = parts::button(this, "RemoveSaved", tr("&Remove"), 240, 700, 1200, 330);
    RemoveSaved->setAutoDefault(false);

    auto row = [this](const char *labelName, const QString &text, const char *boxName, int top,
                      int width, QLabel *&label, QLineEdit *&box) {
        label = parts::label(this, labelName, text, 240, top + 40, 1380, 255, parts::Blue);
        box = parts::textBox(this, boxName, 1680, top, width, 330, parts::Red, parts::White);
        label->setBuddy(box);
    };
    row("HostLabel", tr("&Server :"), "Host", 1300, 3360, HostLabel, Host);
    row("PortLabel", tr("P&ort :"), "Port", 1720, 1000, PortLabel, Port);
    row("DataBaseLabel", tr("&DataBase :"), "DataBase", 2140, 3360, DataBaseLabel, DataBase);
    row("UserLabel", tr("&User :"), "User", 2560, 3360, UserLabel, User);
    EncryptionLabel = parts::label(this, "EncryptionLabel", tr("&Encryption :"), 240, 3020, 1380,
                                   255, parts::Blue);
    Encryption = twips::make<QComboBox>(this, "Encryption", 1680, 2980, 3360, 330);
    Encryption->addItems({tr("If the server offers it"), tr("Required"),
                          tr("Required, and check the server's identity")});
    EncryptionLabel->setBuddy(Encryption);
    row("CaFileLabel", tr("&CA file :"), "CaFile", 3400, 2400, CaFileLabel, CaFile);
    CaFileButton = parts::button(this, "CaFileButton", tr("C&hoose..."), 4140, 3400, 900, 330);
    row("PasswordLabel", tr("Pass&word :"), "Password", 3820, 3360, PasswordLabel, Password);
    Port->setValidator(new QIntValidator(0, 65535, Port));
    Password->setEchoMode(QLineEdit::Password);
    RememberPassword = twips::make<QCheckBox>(this, "RememberPassword", 1680, 4200, 3600, 300,
                                              tr("Remember the password in the "
                                                 "desktop &keyring"));
    PasswordLabel->hide();
    Password->hide();
    RememberPassword->hide();
    MessageLabel = parts::label(this, "MessageLabel", QString(), 240, 4580, 4920, 480, parts::Red);
    MessageLabel->setWordWrap(true);
    OKButton = parts::button(this, "OKButton", tr("O.K."), 2280, 5180, 1320);
    CancelButton = parts::button(this, "CancelButton", tr("Cancel"), 3780, 5180, 1320);
    CaFileButton->setAutoDefault(false);
    OKButton->setDefault(true);
    CancelButton->setAutoDefault(false);

    listSaved();
    // This run's last connection, else the last one saved, else the defaults.
    setAddress(g_haveLast ? g_lastAddress : m_saved.isEmpty() ? ServerAddress() : m_saved.first());
    parts::readingTabOrder(this);

    connectCommand(OKButton, &QPushButton::clicked, this, [this] { connectNow(); });
    connect(Encryption, &QComboBox::currentIndexChanged, this, [this] { showEncryption(); });
    connect(CaFileButton, &QPushButton::clicked, this, [this] { chooseCaFile(); });
    connect(Saved, &QListWidget::currentRowChanged, this, [this](int row) { pickSaved(row); });
    connectCommand(RemoveSaved, &QPushButton::clicked, this, [this] { removeSaved(); });
    // Escape is Cancel too (QDialog's own reject), and it abandons a connection under way.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ConnectServerWindow::setAddress(const ServerAddress &address)
{
    Host->setText(address.host);
    Port->setText(QString::number(address.port));
    DataBase->setText(address.database);
    User->setText(address.user);
    Encryption->setCurrentIndex(int(address.encryption));
    CaFile->setText(address.caFile);
    showEncryption();
    m_givenUri.clear();
    // The database is what is usually still to be typed.
    if (address.database.isEmpty())
        DataBase->setFocus();
    else
        OKButton->setFocus();
}

void ConnectServerWindow::setUri(const QString &uri, const ServerAddress &address)
{
    setAddress(address);
    m_givenUri = uri;
    m_givenAddress = address;
}

void ConnectServerWindow::listSaved()
{
    const QSignalBlocker quiet(Saved);
    Saved->clear();
    m_saved.clear();
    for (const SavedConnections::Entry &e : SavedConnections::load()) {
        m_saved.append(e.address);
        auto *item = new QListWidgetItem(SavedConnections::caption(e.address), Saved);
        item->setData(Qt::UserRole, e.inKeyring);
    }
    RemoveSaved->setEnabled(false);
}

void ConnectServerWindow::pickSaved(int row)
{
    RemoveSaved->setEnabled(row >= 0);
    if (row < 0 || row >= m_saved.size())
        return;
    setAddress(m_saved[row]);
    RememberPassword->setChecked(Saved->item(row)->data(Qt::UserRole).toBool());
}

void ConnectServerWindow::removeSaved()
{
    const int row = Saved->currentRow();
    if (row < 0 || row >= m_saved.size())
        return;
    const ServerAddress address = m_saved[row];
    SavedConnections::remove(address);
    if (Saved->item(row)->data(Qt::UserRole).toBool())
        PasswordKeyring::forget(SavedConnections::keyringKey(address));
    listSaved();
}

void ConnectServerWindow::checkKeyring(const ServerAddress &address)
{
    if (m_keyringChecked)
        return;
    m_keyringChecked = true;
    const PasswordKeyring::Read read = PasswordKeyring::read(SavedConnections::keyringKey(address));
    if (read.problem.isEmpty())
        return;
    RememberPassword->setChecked(false);
    RememberPassword->setEnabled(false);
    //: %1 is why the keyring cannot be used, a whole sentence
    RememberPassword->setText(tr("%1 The password stays in memory only.").arg(read.problem));
}

QString ConnectServerWindow::keep(const ServerAddress &address, const QString &password)
{
    const QString key = SavedConnections::keyringKey(address);
    const bool wanted = !RememberPassword->isHidden() && RememberPassword->isEnabled()
        && RememberPassword->isChecked();
    QString refused;
    if (wanted && !password.isEmpty()) {
        refused = PasswordKeyring::store(key, password);
    } else if (!wanted && m_passwordAsked) {
        // Unticked: a password kept there before goes.
        PasswordKeyring::forget(key);
    }
    const bool inKeyring = wanted && refused.isEmpty() ? true
                                                       : !m_passwordAsked && Saved->currentItem()
            && Saved->currentItem()->data(Qt::UserRole).toBool();
    SavedConnections::remember(address, inKeyring);
    return refused.isEmpty() ? QString()
                             : tr("The password was not kept: %1 It stays in memory "
                                  "until Filemint ends.")
                                   .arg(refused);
}

void ConnectServerWindow::askPassword()
{
    m_passwordAsked = true;
    PasswordLabel->show();
    Password->show();
    RememberPassword->show();
    checkKeyring(typedAddress());
    MessageLabel->setText(
        tr("The server asks for the password of %1.")
            .arg(User->text().isEmpty() ? ServerAddress::loginName() : User->text()));
    Password->setFocus();
}

bool ConnectServerWindow::needsPassword(const engine::EngineError &error)
{
    return error.code() == engine::ErrorCode::PasswordNeeded;
}

ServerAddress ConnectServerWindow::lastAddress()
{
    return g_haveLast ? g_lastAddress : ServerAddress();
}

ServerAddress ConnectServerWindow::typedAddress() const
{
    ServerAddress a;
    a.host = Host->text().trimmed();
    a.port = Port->text().isEmpty() ? 0 : Port->text().toInt();
    a.database = DataBase->text();
    a.user = User->text().trimmed();
    a.encryption = ServerAddress::Encryption(Encryption->currentIndex());
    if (a.encryption == ServerAddress::Encryption::CheckIdentity)
        a.caFile = CaFile->text().trimmed();
    return a;
}

void ConnectServerWindow::showEncryption()
{
    // The CA file matters only where the server's identity is checked.
    const bool check = Encryption->currentIndex() == int(ServerAddress::Encryption::CheckIdentity);
    for (QWidget *w : {static_cast<QWidget *>(CaFileLabel), static_cast<QWidget *>(CaFile),
                       static_cast<QWidget *>(CaFileButton)})
        w->setEnabled(check);
}

void ConnectServerWindow::chooseCaFile()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("CA file"), CaFile->text(), tr("Certificates (*.crt *.pem *.cer);;All files (*)"));
    if (!file.isEmpty())
        CaFile->setText(file);
}

engine::Database
ConnectServerWindow::open(const QString &uri, const QString &password, bool withPassword)
{
    // On a thread of its own: a server that does not answer holds the engine up to its
    // connect timeout, and the window must go on answering (Cancel among the rest). The
    // thread owns what it was given (the strings die with it, on it), and is always joined:
    // here once it is done, or after Cancel when it ends on its own (see abandon).
    auto opening = std::make_shared<Opening>();
    // Copies of their own, not shares of the window's strings: those go with the window
    // while an abandoned thread may still hold these.
    QString ownUri(uri.constData(), uri.size());
    QString ownPassword(password.constData(), password.size());
    std::thread worker([opening, uri = std::move(ownUri), password = std::move(ownPassword),
                        asked = withPassword] {
        try {
            // Signing in even without a password: a database open already with one is
            // not handed to whoever does not know it.
            opening->database = engine::Database::openServer(uri, asked ? password : QString());
        } catch (...) {
            opening->error = std::current_exception();
        }
        opening->done = true;
    });
    QEventLoop waiting;
    QTimer done;
    done.setInterval(10);
    connect(&done, &QTimer::timeout, &waiting, [&] {
        if (opening->done)
            waiting.quit();
    });
    const QMetaObject::Connection cancel
        = connect(CancelButton, &QPushButton::clicked, &waiting, &QEventLoop::quit);
    const QPointer<ConnectServerWindow> self(this);
    const QList<QWidget *> inputs {
        Saved,      RemoveSaved, Host,         Port,     DataBase,         User,
        Encryption, CaFile,      CaFileButton, Password, RememberPassword, OKButton};
    // Cancel keeps the focus, so that nothing but the boxes changes in the window.
    CancelButton->setFocus();
    for (QWidget *w : inputs)
        w->setEnabled(false);
    done.start();
    waiting.exec();
    done.stop();
    if (!opening->done) {
        abandon(std::move(worker));
        return {}; // the thread drops what it opens
    }
    worker.join();
    if (!self)
        return {};
    disconnect(cancel);
    for (QWidget *w : inputs)
        w->setEnabled(true);
    showEncryption();
    if (opening->error)
        std::rethrow_exception(opening->error);
    return opening->database;
}

void ConnectServerWindow::abandon(std::thread worker)
{
    // Joined before the program's objects go: the thread may still be in the engine.
    static std::vector<std::thread> abandoned;
    static bool joinAtExit = false;
    if (!joinAtExit) {
        joinAtExit = true;
        qAddPostRoutine([] {
            for (std::thread &t : abandoned)
                t.join();
            abandoned.clear();
        });
    }
    abandoned.push_back(std::move(worker));
}

void ConnectServerWindow::connectNow()
{
    const ServerAddress address = typedAddress();
    if (const QString problem = address.problem(); !problem.isEmpty()) {
        MsgBox(problem, MsgBoxStyle::Notice, windowTitle());
        QLineEdit *box = address.host.isEmpty()        ? Host
            : address.port < 1 || address.port > 65535 ? Port
            : address.database.isEmpty()               ? DataBase
            : address.encryption == ServerAddress::Encryption::CheckIdentity
                && address.caFile.isEmpty()
            ? CaFile
            : DataBase;
        box->setFocus();
        box->selectAll();
        return;
    }
    const QString uri
        = !m_givenUri.isEmpty() && address == m_givenAddress ? m_givenUri : address.uri();
    // Taken out of the box at once: whatever happens next, the box no longer holds it.
    QString password = Password->text();
    Password->clear();
    bool withPassword = m_passwordAsked;
    bool fromKeyring = false;
    if (!m_passwordAsked && Saved->currentItem()
        && Saved->currentItem()->data(Qt::UserRole).toBool()
        && m_saved.value(Saved->currentRow()) == address) {
        const PasswordKeyring::Read kept
            = PasswordKeyring::read(SavedConnections::keyringKey(address));
        fromKeyring = withPassword = !kept.password.isEmpty();
        password = kept.password;
    }
    // A server that does not answer keeps the engine waiting up to its connect timeout:
    // the window says what it waits for.
    const QString said = MessageLabel->text();
    MessageLabel->setText(tr("Connecting to %1...").arg(address.host));
    engine::Database database;
    try {
        WaitCursor wait;
        database = open(uri, password, withPassword);
        if (!database.isOpen())
            return; // cancelled: the window is gone
    } catch (const engine::EngineError &e) {
        MessageLabel->setText(said);
        if (needsPassword(e) && !m_passwordAsked) {
            askPassword();
            return;
        }
        if (fromKeyring && e.code() == engine::ErrorCode::LoginRefused) {
            // The kept password is out of date: the user types the new one.
            askPassword();
            RememberPassword->setChecked(true);
            MessageLabel->setText(
                tr("The server refused the password kept in the keyring; type it."));
            return;
        }
        if (m_passwordAsked)
            Password->setFocus();
        throw; // reported in plain words by the general error handling
    }
    g_lastAddress = address;
    g_haveLast = true;
    const QString notKept = keep(address, m_passwordAsked ? password : QString());
    password.fill(u'\0');
    const Connected connected = m_connected;
    // The window goes before the work that follows (a copy shows its own progress).
    accept();
    // Without a window manager nothing hands the activation back: the main window takes
    // it, so that the windows opened next get their keys.
    if (!QApplication::activeWindow() && parentWidget())
        parentWidget()->activateWindow();
    if (connected)
        connected(database);
    if (!notKept.isEmpty())
        CurrentPlace::showMessage(notKept);
}
