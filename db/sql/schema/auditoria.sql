-- The data changes recorded by the database's triggers.
CREATE TABLE auditoria (
  seq      BIGINT NOT NULL,
  dia      DATE DEFAULT CURRENT_DATE NOT NULL,
  hora     TIME DEFAULT CURRENT_TIME NOT NULL,
  usuario  VARCHAR(20),
  objeto   VARCHAR(31),
  chave1   VARCHAR(30),
  chave2   VARCHAR(30),
  campo    VARCHAR(31),
  acao     VARCHAR(10),
  antigo   VARCHAR(200),
  novo     VARCHAR(200),
  CONSTRAINT pk_auditoria PRIMARY KEY (seq)
);

CREATE INDEX ix_auditoria_dia ON auditoria (dia, hora);
