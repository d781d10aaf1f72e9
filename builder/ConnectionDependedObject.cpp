/*
 * Switches between two panel objects by the sign-in state, read again on every update, and ties
 * that update to the sign-in event.
 */
#include "builder/ConnectionDependedObject.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "tasks/GPGManager.h"
#include "tasks/SocialServicesConnection.h"

void ConnectionDependedObject::UpdatePanelsActivity() {
  IsConnected = GPGManager::userSigned;
  if (connected) connected->SetActive(IsConnected);
  if (disconnected) disconnected->SetActive(!IsConnected);
}

void ConnectionDependedObject::Connect() {
  platform::Log::Info("ConnectionDependedObject  Connect");
  SocialServicesConnection::instance().Connect();
}

void ConnectionDependedObject::ListenForSignIn() {
  // The method is virtual, so a subclass's override is what the event calls.
  SocialServicesConnection::onConnectSuccess += Listener<>(this, &ConnectionDependedObject::UpdatePanelsActivity);
}

void ConnectionDependedObject::StopListeningForSignIn() {
  SocialServicesConnection::onConnectSuccess -= Listener<>(this, &ConnectionDependedObject::UpdatePanelsActivity);
}

// Unsubscribing here keeps the event from calling a destroyed panel.
void ConnectionDependedObject::OnDestroy() { StopListeningForSignIn(); }
