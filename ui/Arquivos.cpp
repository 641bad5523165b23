/*
 * Lets the user choose, read and open files. EscolheArquivo and LeArquivo report a refused or
 * missing file with an error box and give empty or false. AbreArquivo writes bytes into the folder
 * from PastaArquivos, under a name reduced by NomeArquivo, and hands the path to OpenDocument. The
 * folder is one static QTemporaryDir: PastaArquivos makes it on first use and remakes it when it
 * is no longer usable. EsvaziaPastaArquivos destroys it, which removes it together with its
 * contents.
 */
#include "ui/Arquivos.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "ui/Modal.h"

namespace ui {

namespace {

// Owner read, write and enter only (0700).
constexpr QFileDevice::Permissions kSoNosso =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString texto(const char* fonte) {
    return QCoreApplication::translate("ui::Arquivos", fonte);
}

// A function-local static, so one folder lives until reset or program exit.
std::unique_ptr<QTemporaryDir>& propria() {
    static std::unique_ptr<QTemporaryDir> pasta;
    return pasta;
}

// The runtime folder's "korva", when it is a folder of ours that no one else may enter.
QString pastaDeExecucao() {
    const QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset or relative runtime folder gives empty, and the caller falls back to the system
    // temporary folder.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) return {};
    const QString pasta = QDir(base).filePath(QStringLiteral("korva"));
    QFileInfo info(pasta);
    // The folder is created with owner-only permissions. If mkdir fails, empty is returned and the
    // temporary folder is used instead.
    if (!info.exists() && !QDir().mkdir(pasta, kSoNosso)) return {};
    // The QFileInfo was read before any folder was made, so it is refreshed here.
    info.refresh();
    // Rejects a link, a non-folder, or a folder owned by another user.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid()) return {};
    // The permissions are set again, because an existing folder may have wider ones.
    return QFile::setPermissions(pasta, kSoNosso) ? pasta : QString();
}

// Checked on every call, so a folder that was removed or replaced by a link is made anew.
bool utilizavel(const std::unique_ptr<QTemporaryDir>& pasta) {
    if (!pasta || !pasta->isValid()) return false;
    const QFileInfo info(pasta->path());
    return !info.isSymLink() && info.isDir();
}

void naoEncontrado(QWidget* parent) {
    MessageDlg(texto(QT_TRANSLATE_NOOP("ui::Arquivos", "O arquivo não foi encontrado!")),
               Icon::Error, Button::Ok, parent);
}

void erro(const char* fonte, const QString& caminho, QWidget* parent) {
    MessageDlg(texto(fonte).arg(QDir::toNativeSeparators(caminho)), Icon::Error, Button::Ok,
               parent);
}

}  // namespace

QString EscolheArquivo(const QString& titulo, const QString& filtro, const QStringList& extensoes,
                       const QString& recusa, QWidget* parent) {
    const QString arquivo = OpenFileName(titulo, filtro, parent);
    if (arquivo.isEmpty()) return {};
    const QString nome = QFileInfo(arquivo).fileName();
    const bool aceita =
        extensoes.isEmpty() || std::any_of(extensoes.begin(), extensoes.end(), [&](const auto& e) {
            return nome.endsWith(e, Qt::CaseSensitive);
        });
    if (!aceita) {
        MessageDlg(recusa, Icon::Error, Button::Ok, parent);
        return {};
    }
    // isFile() is false both for a missing path and for a folder.
    if (!QFileInfo(arquivo).isFile()) {
        naoEncontrado(parent);
        return {};
    }
    return arquivo;
}

bool LeArquivo(const QString& caminho, QByteArray& dados, QWidget* parent) {
    QFile f(caminho);
    if (!QFileInfo(caminho).isFile() || !f.open(QIODevice::ReadOnly)) {
        naoEncontrado(parent);
        return false;
    }
    dados = f.readAll();
    return true;
}

QString PastaArquivos() {
    auto& pasta = propria();
    if (utilizavel(pasta)) return pasta->path();
    // Every copy of the module on the machine has a folder of its own (made for us alone, under
    // a new name): one leaving empties only its own, never the files another still shows.
    const QString execucao = pastaDeExecucao();
    // For example "/tmp/korva-XXXXXX", or "<runtime>/korva/1234-XXXXXX" for process 1234.
    // QTemporaryDir fills in the Xs.
    const QString modelo =
        execucao.isEmpty()
            ? QDir::tempPath() + QStringLiteral("/korva-XXXXXX")
            : QDir(execucao).filePath(
                  QStringLiteral("%1-XXXXXX").arg(QCoreApplication::applicationPid()));
    pasta = std::make_unique<QTemporaryDir>(modelo);
    // If creation fails, empty is returned. The invalid object stays in place but is not usable,
    // so the next call tries again.
    return utilizavel(pasta) ? pasta->path() : QString();
}

QString NomeArquivo(const QString& nome, const QString& reserva, const QStringList& extensoes,
                    const QString& extensaoPadrao) {
    // lastIndexOf gives -1 when neither separator appears, so +1 keeps the whole name. For
    // example, "C:\docs\a.pdf" becomes "a.pdf".
    QString limpo = nome.mid(
        std::max(nome.lastIndexOf(QLatin1Char('/')), nome.lastIndexOf(QLatin1Char('\\'))) + 1);
    limpo.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    qsizetype pontos = 0;
    while (pontos < limpo.size() && limpo.at(pontos) == QLatin1Char('.')) ++pontos;
    limpo.remove(0, pontos);
    if (limpo.trimmed().isEmpty()) {
        // `reserva` is tried once, because the recursive call passes an empty one. The check
        // against `nome` also stops it from being reduced a second time.
        if (reserva.isEmpty() || reserva == nome) return {};
        return NomeArquivo(reserva, QString(), extensoes, extensaoPadrao);
    }
    if (extensoes.isEmpty()) return limpo;
    for (const QString& extensao : extensoes) {
        // For example, "foto.JPG" with {".jpg"} stays as it is, while "foto" with default ".jpg"
        // becomes "foto.jpg".
        if (limpo.endsWith(extensao, Qt::CaseInsensitive)) return limpo;
    }
    return limpo + extensaoPadrao;
}

bool AbreArquivo(const QString& nome, const QByteArray& dados, QWidget* parent) {
    // Only a null array counts as nothing stored. An empty but non-null one is written as an empty
    // file.
    if (dados.isNull()) {
        naoEncontrado(parent);
        return false;
    }
    const QString pasta = PastaArquivos();
    const QString arquivo = NomeArquivo(nome, QString());
    // The path is built before the checks so that the error message can show it.
    const QString caminho = QDir(pasta).filePath(arquivo);
    if (pasta.isEmpty() || arquivo.isEmpty()) {
        erro(QT_TRANSLATE_NOOP("ui::Arquivos", "Não foi possível gravar o arquivo %1."), caminho,
             parent);
        return false;
    }
    // QSaveFile replaces the target only on commit(), so a failed write leaves no partial file.
    // The && chain stops at the first failing step.
    QSaveFile f(caminho);
    const bool gravado = f.open(QIODevice::WriteOnly) &&
                         f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         f.write(dados) == dados.size() && f.commit();
    if (!gravado) {
        erro(QT_TRANSLATE_NOOP("ui::Arquivos", "Não foi possível gravar o arquivo %1."), caminho,
             parent);
        return false;
    }
    if (!OpenDocument(caminho)) {
        erro(QT_TRANSLATE_NOOP("ui::Arquivos", "Não foi possível abrir o arquivo %1."), caminho,
             parent);
        return false;
    }
    return true;
}

bool AbreCopia(const QString& caminho, QWidget* parent) {
    // Only the name is taken from `caminho`; the bytes come from the original file.
    const QString nome = NomeArquivo(caminho, QString());
    QByteArray dados;
    if (nome.isEmpty()) {
        naoEncontrado(parent);
        return false;
    }
    return LeArquivo(caminho, dados, parent) && AbreArquivo(nome, dados, parent);
}

void EsvaziaPastaArquivos() {
    propria().reset();
}

}  // namespace ui
