<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>VersionInfo</name>
    
</context>
<context>
    <name>StringFileInfo</name>
    <message><source>CompanyName</source><translation>Quantora Test</translation></message>
</context>
<context>
    <name>CStringTable</name>
    <message><source>18526</source><translation>Englisch ohne Version</translation></message>
</context>
</TS>
