-- The eSocial settings of an employer (one row per employer, estab always 0). The settings form
-- writes it; every eSocial form reads it before it builds, signs or sends anything.
-- The table and the employer columns may already come from the employers' scripts: each object is
-- created only when missing.
CREATE TABLE dadosesocial (
  empreg              INTEGER NOT NULL,
  estab               INTEGER DEFAULT 0 NOT NULL,
  localsalvar         VARCHAR(255) DEFAULT '',
  localsalvos         VARCHAR(255) DEFAULT '',
  localschemas        VARCHAR(255) DEFAULT '',
  localcertificado    VARCHAR(255) DEFAULT '',
  senhacertificado    VARCHAR(50) DEFAULT '',
  numerocertificado   VARCHAR(60) DEFAULT '',
  tipocertificado     INTEGER DEFAULT 0,
  iniciais            INTEGER DEFAULT 1,
  naoperiodicos       INTEGER DEFAULT 1,
  periodicos          INTEGER DEFAULT 1,
  iniciaisfinalizado  INTEGER DEFAULT 0,
  grupodeenvio        INTEGER DEFAULT 1,
  CONSTRAINT pk_dadosesocial PRIMARY KEY (empreg, estab)
);
