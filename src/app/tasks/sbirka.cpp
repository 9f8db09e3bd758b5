#include "app/tasks/sbirka.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <memory>

#include "app/shell/dialogy.h"
#include "cp1250.h"

namespace vokin {

namespace {

QString Qt8(const Text& text) { return QString::fromStdString(DoUtf8(text)); }

// A line without blanks leaves the text layout nowhere to break it, and
// laying it out then costs the square of its length (a 200,000-character line
// froze the dialog for seconds). A zero-width space every few characters of a
// long word gives it places to wrap; nothing of the text is cut.
constexpr QChar MistoZlomu(0x200B);

QString Zalomitelny(const QString& radek) {
  constexpr int NejdelsiSlovo = 40;
  QString vysledek;
  vysledek.reserve(radek.size() + radek.size() / NejdelsiSlovo);
  int slovo = 0;
  for (const QChar znak : radek) {
    if (znak.isSpace()) {
      slovo = 0;
    } else if (++slovo > NejdelsiSlovo) {
      vysledek += MistoZlomu;
      slovo = 1;
    }
    vysledek += znak;
  }
  return vysledek;
}

// A dialog frame that keeps its system menu and close button.
Qt::WindowFlags OknoSbirky() {
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

}  // namespace

TSbirkaForm::TSbirkaForm(Vokin& vokin, Hostitel& hostitel, std::vector<std::filesystem::path> slozky,
                         QWidget* vlastnik)
    : QDialog(vlastnik, OknoSbirky()), vokin_(vokin), hostitel_(hostitel), slozky_(std::move(slozky)) {
  setObjectName(QStringLiteral("SbirkaForm"));
  setWindowTitle(QStringLiteral("Sbírka úloh"));
  setFixedSize(524, 338);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(8, 8, 145, 313);
  ListBox1->setUniformItemSizes(true);
  connect(ListBox1, &QListWidget::currentRowChanged, this, &TSbirkaForm::NactiZadani);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(160, 8, 353, 273);
  Memo1->setReadOnly(true);
  QPalette barvy = Memo1->palette();
  barvy.setColor(QPalette::Text, Qt::black);
  Memo1->setPalette(barvy);

  BitBtn1 = new QPushButton(QStringLiteral("Připravit nový projekt"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(160, 288, 169, 33);
  // Enter in the list or the description does not prepare a task.
  BitBtn1->setAutoDefault(false);
  connect(BitBtn1, &QPushButton::clicked, this, &TSbirkaForm::BitBtn1Click);

  Nab1 = new QCheckBox(QStringLiteral("Načíst město"), this);
  Nab1->setObjectName(QStringLiteral("Nab1"));
  Nab1->setGeometry(344, 288, 137, 17);
  Nab1->setChecked(true);

  Nab2 = new QCheckBox(QStringLiteral("Načíst vzorové řešení"), this);
  Nab2->setObjectName(QStringLiteral("Nab2"));
  Nab2->setGeometry(344, 304, 169, 17);
  Nab2->setChecked(false);

  for (QWidget* prvek : std::initializer_list<QWidget*>{ListBox1, Memo1, BitBtn1, Nab1, Nab2})
    prvek->installEventFilter(this);
  setTabOrder(ListBox1, Memo1);
  setTabOrder(Memo1, BitBtn1);
  setTabOrder(BitBtn1, Nab1);
  setTabOrder(Nab1, Nab2);
}

void TSbirkaForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (zobrazeno_) return;
  zobrazeno_ = true;
  FormShow();
  ListBox1->setFocus();
}

void TSbirkaForm::FormShow() {
  ListBox1->clear();
  sbirka_ = OtevriSbirku(slozky_, hostitel_);
  if (sbirka_) {
    for (const Uloha& uloha : sbirka_->ulohy) ListBox1->addItem(Qt8(uloha.nazev));
  }
  if (ListBox1->count() > 0) {
    ListBox1->setCurrentRow(0);
  } else {
    NactiZadani();
  }
}

const Uloha* TSbirkaForm::VybranaUloha() const {
  const int radek = ListBox1->currentRow();
  if (!sbirka_ || radek < 0 || radek >= static_cast<int>(sbirka_->ulohy.size())) return nullptr;
  return &sbirka_->ulohy[static_cast<size_t>(radek)];
}

void TSbirkaForm::NactiZadani() {
  const Uloha* uloha = VybranaUloha();
  QStringList radky;
  if (uloha) {
    for (const Text& radek : uloha->zadani) radky << Zalomitelny(Qt8(radek));
  }
  Memo1->setPlainText(radky.join(QLatin1Char('\n')));
  // The ticks stay as the pupil left them; only what the task offers is enabled.
  Nab1->setEnabled(uloha && !uloha->souborMesta.empty());
  Nab2->setEnabled(uloha && !uloha->souborReseni.empty());
  // With no task there is nothing to prepare.
  BitBtn1->setEnabled(uloha != nullptr);
}

void TSbirkaForm::BitBtn1Click() {
  const Uloha* uloha = VybranaUloha();
  if (!uloha) return;
  const VolbaPripravy volba{Nab1->isEnabled() && Nab1->isChecked(), Nab2->isEnabled() && Nab2->isChecked()};
  const VysledekPripravy vysledek = PripravUlohu(vokin_, *uloha, sbirka_->slozka, volba);
  if (vysledek == VysledekPripravy::Zrusena) return;
  // The new project exists even when a later step failed.
  pripraveno_ = true;
  if (vysledek == VysledekPripravy::Hotova) accept();
}

bool TSbirkaForm::eventFilter(QObject* objekt, QEvent* event) {
  if (event->type() == QEvent::KeyPress && ListBox1KeyPress(objekt, static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(objekt, event);
}

bool TSbirkaForm::ListBox1KeyPress(QObject* objekt, const QKeyEvent* klavesa) {
  switch (klavesa->key()) {
    case Qt::Key_Escape: reject(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (objekt == BitBtn1) BitBtn1->click();
      return true;
    default: return false;
  }
}

bool Sbirka1Click(Vokin& vokin, Hostitel& hostitel, const std::vector<std::filesystem::path>& slozky,
                  QWidget* vlastnik) {
  const auto dialog = std::make_unique<TSbirkaForm>(vokin, hostitel, slozky, vlastnik);
  UkazModalne(dialog.get());
  return dialog->Pripraveno();
}

}  // namespace vokin
