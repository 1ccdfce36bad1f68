-- Positions and functions of an employer.
CREATE TABLE car (
  empreg  INTEGER NOT NULL,
  carcod  INTEGER NOT NULL,
  carnom  VARCHAR(100),
  carcbo  VARCHAR(6) DEFAULT '' NOT NULL,
  tipo    SMALLINT DEFAULT 0 NOT NULL,
  -- Posts available and the public-post data: accumulation, special time count, exclusive dedication,
  -- situation, the law that created it and its date; the activities described for the PPP; 1 active,
  -- 9 deleted.
  carqcd  INTEGER DEFAULT 0 NOT NULL,
  spuacu  SMALLINT DEFAULT 0 NOT NULL,
  spucnt  SMALLINT DEFAULT 0 NOT NULL,
  spuded  SMALLINT DEFAULT 0 NOT NULL,
  spusit  SMALLINT DEFAULT 0 NOT NULL,
  spulei  VARCHAR(12),
  spudle  DATE,
  atides  BLOB SUB_TYPE TEXT,
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  -- eSocial send state: 1 once sent; the protocol and receipt of the last sending and its moment.
  enviado     SMALLINT DEFAULT 0 NOT NULL,
  protocolo   VARCHAR(60),
  recibo      VARCHAR(40),
  envio       TIMESTAMP,
  CONSTRAINT pk_car PRIMARY KEY (empreg, carcod)
);
