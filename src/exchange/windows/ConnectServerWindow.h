#pragma once

#include "exchange/ServerAddress.h"

#include "engine/Database.h"

#include <QDialog>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>

namespace engine {
class EngineError;
}
class QCheckBox;
class QComboBox;
class QListWidget;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks where a server database is (server, port, database, user) and opens it. The
// password is asked for only when the server wants one, in a masked box of this window;
// it goes to the engine's connection and nowhere else, and the box is emptied after
// each try. On success the window closes and hands the open database on. A failure
// (no server there, login refused) is reported and the window stays for another try.
class ConnectServerWindow : public QDialog
{
    Q_OBJECT

public:
    using Connected = std::function<void(const engine::Database &)>;

    ConnectServerWindow(const QString &title, Connected connected, QWidget *parent = nullptr);

    // Fills the boxes. A URI given as it is (from the command line) is opened as it is
    // while the boxes keep what it says.
    void setAddress(const ServerAddress &address);
    void setUri(const QString &uri, const ServerAddress &address);
    // Shows the password box, for a server that was found to want one.
    void askPassword();

    // The engine's word that the server wants a password it was not given.
    static bool needsPassword(const engine::EngineError &error);

    // The address of the last successful connection in this run (no password), which
    // the next window starts with.
    static ServerAddress lastAddress();

    QLabel *SavedLabel;
    QListWidget *Saved; // the saved connections, most recent first
    QPushButton *RemoveSaved;
    QLabel *HostLabel;
    QLineEdit *Host;
    QLabel *PortLabel;
    QLineEdit *Port;
    QLabel *DataBaseLabel;
    QLineEdit *DataBase;
    QLabel *UserLabel;
    QLineEdit *User;
    QLabel *EncryptionLabel;
    QComboBox *Encryption; // in the order of ServerAddress::Encryption
    QLabel *CaFileLabel;
    QLineEdit *CaFile;
    QPushButton *CaFileButton;
    QLabel *PasswordLabel;
    QLineEdit *Password;
    QCheckBox *RememberPassword;
    QLabel *MessageLabel;
    QPushButton *OKButton;
    QPushButton *CancelButton;

private:
    ServerAddress typedAddress() const;
    void showEncryption();
    void listSaved();
    void pickSaved(int row);
    void removeSaved();
    // Where no keyring answers, the box says so and cannot be ticked.
    void checkKeyring(const ServerAddress &address);
    // After a connection: the entry saved, the password kept or forgotten; what the
    // keyring refused, for the status bar.
    QString keep(const ServerAddress &address, const QString &password);
    void chooseCaFile();
    void connectNow();
    // Opens the server database while the window keeps answering; an empty handle when
    // Cancel abandoned it.
    engine::Database open(const QString &uri, const QString &password, bool withPassword);
    static void abandon(std::thread worker);

    struct Opening
    {
        engine::Database database;
        std::exception_ptr error;
        std::atomic<bool> done {false};
    };

    Connected m_connected;
    QString m_givenUri;
    ServerAddress m_givenAddress;
    bool m_passwordAsked = false;
    bool m_keyringChecked = false;
    QList<ServerAddress> m_saved; // as Saved lists them
};
