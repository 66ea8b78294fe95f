package com.tarnads.tarnplugin;

// The game's listener of the plugin; its calls arrive on the plugin's own threads.
public interface IOnClient {
    void OnGetClientID(int _clientType, String _clientId, String _operating_system_version, String _bundle_code);

    void OnGetInstallRefferer(String _installRefferer);

    void OnChangeOrientation(int _screenOrientation);

    void OnCrashReport(String _crashDetails, String _messageError);

    void OnCheckPermissionCamera(int _buttonResponse);
}
