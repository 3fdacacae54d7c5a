#include "app/internal_error.h"

#include "app/project_pages.h"

#include <QtGlobal>

void internalError(const char* what) {
#ifndef NDEBUG
    qFatal("internal error: %s", what); // a debug build stops where the program went wrong
#endif
    throw InternalError(what);
}

QString internalErrorText(const InternalError& error) {
    return QStringLiteral("プログラム内部のエラーです。入力や計算の誤りではありません。\n"
                          "お手数ですが、次の内容を %1 にご報告ください。\n\n%2")
        .arg(QString::fromLatin1(IssuesPage), QString::fromUtf8(error.what()));
}
