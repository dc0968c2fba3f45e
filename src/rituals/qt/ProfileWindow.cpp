/*
 * A small fixed-size window for the user's name, trigger phrase and gender. Construction reads the
 * stored profile, fills the fields and applies the profile to the run-time UserValues straight
 * away. Save builds a profile from the fields and closes the window only when SaveUserProfile
 * reports success, so a failed save leaves the edits on screen. The window deletes itself when
 * closed.
 */
#include "rituals/qt/ProfileWindow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

#include "rituals/UserProfile.h"
#include "skin/qt/SetSkin.h"

namespace sylvor {

ProfileWindow::ProfileWindow(SettingsStore& store, UserValues& user, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), store_(store), user_(user) {
  setObjectName(QStringLiteral("frmUser"));
  setWindowTitle(QStringLiteral("Sylvor: Magick Name"));
  // Each opening needs a new window, since closing deletes this one.
  setAttribute(Qt::WA_DeleteOnClose);

  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("name"));
  name_->setAlignment(Qt::AlignCenter);
  name_->setToolTip(QStringLiteral("Enter your name here"));
  name_->setAccessibleName(QStringLiteral("Name"));
  trigger_ = new QLineEdit(this);
  trigger_->setObjectName(QStringLiteral("trigger"));
  trigger_->setAlignment(Qt::AlignCenter);
  trigger_->setToolTip(QStringLiteral("Enter your preferred induction trigger word/phrase"));
  trigger_->setAccessibleName(QStringLiteral("Trigger"));
  auto* gender = new QGroupBox(QStringLiteral("Gender"), this);
  gender->setToolTip(QStringLiteral("Select your gender"));
  // Both radio buttons share the group box as parent, so checking one unchecks the other.
  male_ = new QRadioButton(QStringLiteral("Male"), gender);
  female_ = new QRadioButton(QStringLiteral("Female"), gender);
  auto* genderLayout = new QHBoxLayout(gender);
  genderLayout->addWidget(male_);
  genderLayout->addWidget(female_);
  auto* save = new QPushButton(QStringLiteral("Save"), this);

  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("Name"), name_);
  layout->addRow(QStringLiteral("Trigger"), trigger_);
  layout->addRow(gender);
  layout->addRow(save);
  connect(save, &QPushButton::clicked, this, &ProfileWindow::Save);

  const UserProfile profile = ReadUserProfile(store_);
  name_->setText(QString::fromStdString(profile.name));
  trigger_->setText(QString::fromStdString(profile.trigger));
  (profile.male ? male_ : female_)->setChecked(true);
  ApplyUserProfile(profile, user_);
  const cNeoClass* skin = Set_Skin(this);
  // Wide enough for its whole caption: "Sylvor: Magick Name" uncut, the caption bar seamless.
  setFixedSize(sizeHint().expandedTo(QSize(skin->CaptionFitWidth(), 0)));
}

void ProfileWindow::showEvent(QShowEvent* event) {
  if (const QScreen* screen = this->screen()) {
    // Centred on the screen's available area each time it is shown, not only the first time.
    move(screen->availableGeometry().center() - rect().center());
  }
  QWidget::showEvent(event);
}

void ProfileWindow::Save() {
  const UserProfile profile{name_->text().toStdString(), trigger_->text().toStdString(),
                            male_->isChecked()};
  // The gender comes from Male alone; an unchecked Male is saved as female.
  if (SaveUserProfile(profile, store_, user_)) close();
}

}  // namespace sylvor
