#include "PythonCodecs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

QList<std::optional<QString>> PythonDecoded(const QList<std::pair<QByteArray, QString>>& buffers)
{
    // In: [[codec, hex], ...]; out: [text or null, ...], as JSON so that any text passes.
    static const QString Script = QStringLiteral(
        "import codecs, json, sys\n"
        "out = []\n"
        "for codec, data in json.load(sys.stdin):\n"
        "    try:\n"
        "        out.append(codecs.decode(bytes.fromhex(data), codec, 'strict'))\n"
        "    except UnicodeDecodeError:\n"
        "        out.append(None)\n"
        "sys.stdout.write(json.dumps(out))\n");
    QList<std::optional<QString>> texts(buffers.size());
    QJsonArray in;
    for (const auto& [bytes, codec] : buffers)
        in.append(QJsonArray{codec, QString::fromLatin1(bytes.toHex())});
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), Script});
    if (!python.waitForStarted(30000))
        return texts;
    python.write(QJsonDocument(in).toJson(QJsonDocument::Compact));
    python.closeWriteChannel();
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return texts;
    const QJsonArray out = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    for (qsizetype i = 0; i < texts.size() && i < out.size(); ++i) {
        if (out[i].isString())
            texts[i] = out[i].toString();
    }
    return texts;
}
