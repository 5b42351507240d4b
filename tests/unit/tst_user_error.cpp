/*
 * Checks the texts made from a failure held in a std::exception_ptr and the test for an expired
 * account. Rows store the failure as a pointer, so one table can mix exception types.
 * userErrorText() puts "Erro ao conectar: " before internal errors and foreign exceptions and
 * leaves other application messages as they are, while failureText() gives the bare message.
 */
#include "providers/user_error.h"
#include "utils/app_error.h"

#include <QTest>
#include <stdexcept>

// Lets a std::exception_ptr travel in a QVariant, which test columns and QFETCH depend on.
Q_DECLARE_METATYPE(std::exception_ptr)

// The sentences users read for a failure: the login form's and the football tab's.
class TestUserError : public QObject
{
    Q_OBJECT

    template<typename Failure> static std::exception_ptr failure(Failure f)
    {
        // The template keeps the exact type of the failure; a parameter of a base type would slice
        // a TimeoutError down to that base.
        return std::make_exception_ptr(f);
    }

private slots:
    void texts_data()
    {
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("userText");
        QTest::addColumn<QString>("ownText");
        QTest::newRow("app exception")
            << failure(AppException("Usuário ou senha inválidos.")) << "Usuário ou senha inválidos."
            << "Usuário ou senha inválidos.";
        QTest::newRow("time-out") << failure(TimeoutError("O servidor demorou demais para responder."))
                                  << "O servidor demorou demais para responder."
                                  << "O servidor demorou demais para responder.";
        QTest::newRow("only the first prefix goes")
            << failure(AppException("Exception: de novo")) << "Exception: de novo"
            << "Exception: de novo";
        QTest::newRow("internal error") << failure(InternalError("O campo \"name\" deveria ser um texto."))
                                        << "Erro ao conectar: O campo \"name\" deveria ser um texto."
                                        << "O campo \"name\" deveria ser um texto.";
        QTest::newRow("other failure") << failure(std::runtime_error("boom")) << "Erro ao conectar: boom"
                                       << "boom";
    }
    void texts()
    {
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, userText);
        QFETCH(QString, ownText);
        QCOMPARE(userErrorText(failure), userText);
        QCOMPARE(failureText(failure), ownText);
    }

    void expiredAccount()
    {
        // The capitals show that the word is found whatever its case.
        QVERIFY(isExpiredAccount(failure(AppException("Assinatura VENCIDA."))));
        QVERIFY(!isExpiredAccount(failure(AppException("Senha inválida."))));
        // The same word in a std::runtime_error does not count, so the text is considered for
        // application exceptions and not for foreign ones.
        QVERIFY(!isExpiredAccount(failure(std::runtime_error("vencida"))));
        // By kind: a renewal message that does not name the expiry.
        QVERIFY(isExpiredAccount(failure(ExpiredAccountError("Sua assinatura venceu. Renove já."))));
    }
};

QTEST_APPLESS_MAIN(TestUserError)
#include "tst_user_error.moc"
